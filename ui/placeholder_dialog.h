#pragma once

#include <QString>

class QWidget;

// Stands in for a window that is not part of this build yet.
void showPlaceholderDialog(QWidget* parent, const QString& objectName, const QString& caption);

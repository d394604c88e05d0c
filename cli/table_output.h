#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A table for stdout, first row the headings: columns aligned for reading, or CSV for other programs.
// The CSV has no byte order mark, which would end up in the middle of a pipe.
QString tableText(const QList<QStringList>& rows, bool csv);

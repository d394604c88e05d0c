#pragma once

#include <QString>

class QAction;
class QLayout;
class QMenu;
class QMenuBar;
class QWidget;

// The menu bar of an editor window, with menus and entries named so that tests find them.

// A menu bar above everything else the layout holds.
QMenuBar* addMenuBar(QWidget& window, QLayout& layout);
QMenu* addNamedMenu(QMenuBar& bar, const QString& name, const QString& title);
QAction* addNamedEntry(QMenu& menu, const QString& name, const QString& text);

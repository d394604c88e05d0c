#pragma once

#include <QString>

class QAbstractButton;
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
// An entry that clicks the window's button, so that the menu and the button do the same.
QAction* addButtonEntry(QMenu& menu, const QString& name, const QString& text, QAbstractButton& button);

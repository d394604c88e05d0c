/*
 * Adds a menu bar, menus and entries to a window and gives each menu and entry an object name. The
 * bar becomes the layout's menu bar, and button entries pass their trigger on to the button's
 * click.
 */
#include "ui/window_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

QMenuBar* addMenuBar(QWidget& window, QLayout& layout) {
    auto* bar = new QMenuBar(&window);
    layout.setMenuBar(bar);
    return bar;
}

QMenu* addNamedMenu(QMenuBar& bar, const QString& name, const QString& title) {
    QMenu* menu = bar.addMenu(title);
    menu->setObjectName(name);
    return menu;
}

QAction* addNamedEntry(QMenu& menu, const QString& name, const QString& text) {
    QAction* entry = menu.addAction(text);
    entry->setObjectName(name);
    return entry;
}

QAction* addButtonEntry(QMenu& menu, const QString& name, const QString& text, QAbstractButton& button) {
    QAction* entry = addNamedEntry(menu, name, text);
    // The entry only clicks the button, so the button's enabled state and handlers decide what
    // happens.
    QObject::connect(entry, &QAction::triggered, &button, &QAbstractButton::click);
    return entry;
}

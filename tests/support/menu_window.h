#pragma once

#include "app/main_window.h"
#include "support/fake_serial_device.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

// For a main window that never connects: no port to choose, so its menus work on its model alone.
inline std::unique_ptr<ComPort> noSerialPort() {
    return std::make_unique<ComPort>(std::make_unique<FakeSerialDevice>(), PortDirectory(QStringList()));
}

// Chooses the menu item and works the modal window it opens, as a user would, while it is open.
// The window runs its own event loop, so the work waits for that loop to start.
template <typename Work> void openFromMenu(MainWindow& main, const QString& item, Work work) {
    QTimer::singleShot(0, [work] {
        if (QWidget* modal = QApplication::activeModalWidget())
            work(*modal);
    });
    main.action(item)->trigger();
}

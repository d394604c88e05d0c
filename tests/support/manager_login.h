#pragma once

#include "app/main_window.h"
#include "core/protocol/com_port.h"
#include "core/protocol/qt_serial_device.h"
#include "support/scaled_timeline.h"
#include "support/simulator_process.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

// The Manager on the given device, preselected, with paced transfers on a clock speedUp times faster
// than the real one.
inline std::unique_ptr<MainWindow> managerOnDevice(const QString& device, int speedUp) {
    auto w = std::make_unique<MainWindow>(
        std::make_unique<ComPort>(std::make_unique<QtSerialDevice>(), PortDirectory({device})),
        std::make_unique<ScaledTimeline>(speedUp, ScaledTimeline::UnitWaits::Real));
    w->port().setNumber(1);
    return w;
}

// The Manager on the simulated unit's port.
inline std::unique_ptr<MainWindow> managerOnSimulator(const SimulatorProcess& simulator, int speedUp) {
    return managerOnDevice(simulator.linkPath(), speedUp);
}

// Logs in through the "Anmelden" dialog as a user would; the caller waits for the unit's answer.
inline void logInThroughDialog(MainWindow& w, const QString& code) {
    QTimer::singleShot(0, [code] {
        QWidget* login = QApplication::activeModalWidget();
        QVERIFY(login && login->objectName() == QStringLiteral("frm_anmeldung"));
        auto* field = login->findChild<QLineEdit*>("an_Code");
        field->setText(code);
        QTest::keyClick(field, Qt::Key_Return);
    });
    w.action(QStringLiteral("system_login"))->trigger();
}

// Opens the Manager's preselected port and logs in through the "Anmelden" dialog.
inline void openPortAndLogIn(MainWindow& w, const QString& code) {
    w.findChild<QPushButton*>("schnittstelle_oeffnen")->click();
    QVERIFY(w.port().isOpen());
    logInThroughDialog(w, code);
}

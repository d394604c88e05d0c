#pragma once

#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Opens the Manager's preselected port and logs in through the "Anmelden" dialog as a user would;
// the caller waits for the unit's answer.
inline void openPortAndLogIn(MainWindow& w, const QString& code) {
    w.findChild<QPushButton*>("schnittstelle_oeffnen")->click();
    QVERIFY(w.port().isOpen());
    QTimer::singleShot(0, [code] {
        QWidget* login = QApplication::activeModalWidget();
        QVERIFY(login && login->objectName() == QStringLiteral("frm_anmeldung"));
        auto* field = login->findChild<QLineEdit*>("an_Code");
        field->setText(code);
        QTest::keyClick(field, Qt::Key_Return);
    });
    w.action(QStringLiteral("system_login"))->trigger();
}

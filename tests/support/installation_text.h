#pragma once

#include "app/main_window.h"
#include "support/menu_window.h"

#include <QLineEdit>
#include <QPushButton>

// Types text into box k of "Bezeichnungen" → "Grunddaten" and takes it over, as a user would; the
// window closes again.
inline void editInstallationText(MainWindow& main, int k, const QString& text) {
    openFromMenu(main, QStringLiteral("menu_drdaten"), [k, text](QWidget& window) {
        window.findChild<QLineEdit*>(QStringLiteral("anl_daten_%1").arg(k))->setText(text);
        window.findChild<QPushButton*>(QStringLiteral("bt_uebernehmen"))->click();
        window.findChild<QPushButton*>(QStringLiteral("bt_close"))->click();
    });
}

// Text k of the installation data as the image holds it.
inline QString installationText(const SystemModel& model, int k) {
    QString text;
    for (int i = 0; i < 16; ++i)
        if (const int byte = model.systemdaten(9216 + 16 * k + i))
            text += QChar(byte);
    return text;
}

/*
 * Connects the protocol session to the main window and its transfer menu items. The session's
 * events drive the status texts, the progress bar, the login colour, notices and the enabled state
 * of the items that need a login. Each menu item calls one method of Transfers, or of the
 * write-all sequence for "daten_senden".
 */
#include "app/transfer_commands.h"

#include "app/login_dialog.h"
#include "app/main_window.h"
#include "app/safety_net.h"
#include "ui/user_prompts.h"

#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QProgressBar>

namespace {
// The items that a login unlocks and an answer "not logged in" locks again.
constexpr const char* kLoginItems[] = {"system_logout", "daten_holen", "daten_senden"};

// Each status text and progress value the protocol reports is passed straight to the matching
// widget of the window.
void showProtocolEvents(MainWindow& window, ProtocolEvents& events) {
    QObject::connect(&events, &ProtocolEvents::meldungChanged, &window, &MainWindow::setMeldung);
    QObject::connect(&events, &ProtocolEvents::serAktivChanged, &window, &MainWindow::setSerAktiv);
    QProgressBar* progress = &window.progressBar();
    QObject::connect(&events, &ProtocolEvents::progressMaximumChanged, progress, &QProgressBar::setMaximum);
    QObject::connect(&events, &ProtocolEvents::progressValueChanged, progress, &QProgressBar::setValue);
    // One signal drives both the anmeldetext colour and the three items in kLoginItems, so the
    // items and the colour always change together.
    QObject::connect(&events, &ProtocolEvents::accessChanged, &window, [&window](bool angemeldet) {
        window.showLoginState(angemeldet);
        for (const char* name : kLoginItems)
            window.action(QString::fromLatin1(name))->setEnabled(angemeldet);
    });
    // "daten_senden" is also switched on its own by this signal, so its state follows whichever of
    // the two signals came last.
    QObject::connect(&events, &ProtocolEvents::writeAllMenuEnabled,
                     window.action(QStringLiteral("daten_senden")), &QAction::setEnabled);
    // Each notice opens a message box with the window as its parent.
    QObject::connect(&events, &ProtocolEvents::notice, &window,
                     [&window](const QString& text) { prompts().message(&window, text); });
}

// If the port test fails, no dialog opens. The dialog starts with the last code, and each entered
// code is stored in codeField before the login is sent, so the next dialog starts with it.
void logIn(MainWindow& window, Transfers& transfers) {
    if (!transfers.testPort())
        return;
    LoginDialog dialog(window.codeField().text(), &window);
    QObject::connect(&dialog, &LoginDialog::codeEntered, &window, [&window, &transfers](const QString& code) {
        window.codeField().setText(code);
        transfers.einloggen(code);
    });
    dialog.exec();
}
} // namespace

void installTransferCommands(MainWindow& window) {
    ProtocolSession& session = window.session();
    Transfers& transfers = session.transfers();
    showProtocolEvents(window, session.events());

    window.onAction("system_login", [&window, &transfers] { logIn(window, transfers); });
    window.onAction("system_logout", [&transfers] { transfers.logout(); });
    // When nothing is running and the data is changed, the user must agree to discard it; if they
    // refuse, nothing is read.
    window.onAction("daten_holen", [&window, &session, &transfers] {
        // While a transfer runs the read is refused anyway; asking first would only delay that.
        if (!session.guard().busy() && !window.safetyNet().mayDiscardChanges())
            return;
        transfers.readAll();
    });
    window.onAction("daten_senden", [&window, &session] {
        // The confirmation is passed as a callback, so the question is asked only when the
        // sequence itself calls it, and a "Nein" ends the write.
        session.writeAll().begin(
            [&window] { return prompts().askYesNo(&window, QStringLiteral("Daten wirklich schreiben?")); });
    });
    window.onAction("anlage_reset", [&transfers] { transfers.resetInstallation(); });
    // The clock is set to the PC's local time at the moment the item is chosen.
    window.onAction("setze_Datu_Zeit", [&transfers] { transfers.setClock(QDateTime::currentDateTime()); });
    window.onAction("gruppen_senden", [&transfers] { transfers.sendGroups(); });
    window.onAction("schaltzeiten_lesen", [&transfers] { transfers.requestSwitchingTimes(); });
    window.onAction("schaltzeiten_senden", [&transfers] { transfers.sendSwitchingTimes(); });
    window.onAction("messwerte_auslesen", [&transfers] { transfers.requestMeasuredValues(); });
    window.onAction("messwerte_senden", [&transfers] { transfers.sendTolerances(); });
    window.onAction("makros_senden", [&transfers] { transfers.sendMacros(); });
    window.onAction("buch_lesen", [&transfers] { transfers.requestLogbook(); });
    window.onAction("buch_loeschen", [&transfers] { transfers.resetLogbook(); });
}

/*
 * Tests MainWindow on top of a FakeSerialDevice wrapped in a ComPort, with RecordingPrompts
 * collecting any messages a test checks. makeWindow builds each window from a list of device paths
 * and the subset the fake will open, and keeps a raw pointer to the fake. Through that pointer
 * tests can inject open failures or make the device vanish after the window owns it. The tests
 * cover the startup state and which actions are enabled, the full menu layout, opening and closing
 * the port, how refusals are reported, the numbered port list from the probe, the status texts and
 * the about box.
 */
#include "app/about_dialog.h"
#include "app/main_window.h"
#include "support/fake_serial_device.h"
#include "support/recording_prompts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

class MainWindowTest : public QObject {
    Q_OBJECT

    FakeSerialDevice* device_ = nullptr;

    // devices is the directory the probe sees and openable is the subset the fake will open. With
    // {"/dev/ttyS0", "/dev/ttyUSB0", "/tmp/cu"} and the last two openable, the probe lists two
    // entries.
    std::unique_ptr<MainWindow> makeWindow(QStringList devices, QSet<QString> openable) {
        auto owned = std::make_unique<FakeSerialDevice>(std::move(openable));
        // The raw pointer must be taken before owned is moved into the ComPort, because owned is
        // empty after the move.
        device_ = owned.get();
        return std::make_unique<MainWindow>(
            std::make_unique<ComPort>(std::move(owned), PortDirectory(std::move(devices))));
    }

    // Reads the enabled state of the action with this object name, as MainWindow::action finds it.
    // The menu-state checks below all use this.
    static bool enabled(MainWindow& w, const char* name) {
        return w.action(QString::fromLatin1(name))->isEnabled();
    }

private slots:
    void startupShowsTitleVersionAndLockedMenus() {
        auto w = makeWindow({}, {});
        // The [*] placeholder in the title is where Qt shows the modified marker, so a fresh
        // window must not be flagged modified.
        QCOMPARE(w->objectName(), QStringLiteral("Sonvero_Manager"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Sonvero[*]"));
        QVERIFY(!w->isWindowModified());
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Sonvero"));
        QCOMPARE(w->findChild<QLabel*>("lb_version")->text(), QStringLiteral("Version: 1.5.6"));
        QCOMPARE(w->findChild<QProgressBar*>("fortschritt")->value(), 0);
        QVERIFY(w->findChild<QLabel*>("Label1")->text().isEmpty());
        // At startup the login-state field carries a red colour in its stylesheet.
        QVERIFY(w->findChild<QLineEdit*>("anmeldetext")->styleSheet().contains("#ff0000"));
        QLineEdit* code = w->findChild<QLineEdit*>("Code");
        // The separate code field exists but is hidden. It is still checked for masking and the
        // six-character limit.
        QVERIFY(code->isHidden());
        QCOMPARE(code->echoMode(), QLineEdit::Password);
        QCOMPARE(code->maxLength(), 6);
        code->setText("123456");
        code->ensurePolished(); // the mask character comes with the style
        // Six typed characters must show as six mask characters.
        QCOMPARE(code->displayText(), QStringLiteral("******"));
        QCOMPARE(w->findChild<QLineEdit*>("Com_setting")->text(), QStringLiteral("9600,n,8,1"));
        // These five actions start disabled and the five below start enabled. QVERIFY2 names the
        // action that fails.
        for (const char* name : {"system_login", "system_logout", "daten_holen", "daten_senden",
                                 "Action_Sonvero_Manager_Zentrale_pruefen"})
            QVERIFY2(!enabled(*w, name), name);
        for (const char* name : {"aus_datei", "ampdaten_bearbeiten", "buch_loeschen", "prg_info",
                                 "Action_Sonvero_Manager_Vergleichen"})
            QVERIFY2(enabled(*w, name), name);
    }

    void theMenusShowEveryItemWithItsNameCaptionAndSeparators() {
        // One line per menu ("# caption"), item ("name caption") and separator ("-"), in order.
        const QStringList expected = {"# Datei",
                                      "aus_datei Öffnen",
                                      "in_datei Speichern",
                                      "in_datei_unter Speichern unter",
                                      "-",
                                      "system_login Anmelden",
                                      "system_logout Abmelden",
                                      "-",
                                      "daten_holen Systemdaten lesen",
                                      "daten_senden Systemdaten schreiben",
                                      "-",
                                      "Action_Sonvero_Manager_Vergleichen Vergleichen…",
                                      "Action_Sonvero_Manager_Zentrale_pruefen Zentrale prüfen",
                                      "Action_Sonvero_Manager_Bericht_erstellen Bericht erstellen…",
                                      "Action_Sonvero_Manager_Sicherungen Sicherungen…",
                                      "-",
                                      "anwendung_beenden Beenden",
                                      "# System",
                                      "systemdaten_bearbeiten Systemdaten",
                                      "KSX_Z Center Eingang - 100V/NF",
                                      "ab_port a/b-Port",
                                      "passwort_anpassen Passwörter",
                                      "ein_zuordnung Eingangszuordnung",
                                      "ls_prio Priorität Bereiche",
                                      "-",
                                      "ampdaten_bearbeiten AMP",
                                      "pudaten_bearbeiten PU",
                                      "-",
                                      "ksxfwdaten_bearbeiten FES / KSXFW",
                                      "ksxdaten_bearbeiten KSX",
                                      "-",
                                      "anlage_reset Reset",
                                      "setze_Datu_Zeit Datum Zeit setzen",
                                      "# Gruppen",
                                      "gruppen_show Bearbeiten",
                                      "gruppen_senden Senden",
                                      "# Schaltzeiten",
                                      "schaltzeiten_lesen Einlesen",
                                      "schaltzeiten_bearbeiten Bearbeiten",
                                      "schaltzeiten_senden Senden",
                                      "# Messwerte",
                                      "messwerte_auslesen Einlesen",
                                      "messwerte_bearbeiten Bearbeiten",
                                      "-",
                                      "messwerte_senden Toleranzen senden",
                                      "# Makros",
                                      "oeffne_makros Bearbeiten",
                                      "makros_senden Senden",
                                      "# Logbuch",
                                      "buch_lesen Einlesen",
                                      "buch_zeigen Anzeigen",
                                      "buch_loeschen Zurücksetzen",
                                      "# Bezeichnungen",
                                      "menu_drdaten Grunddaten",
                                      "menu_makro Makros",
                                      "menu_gruppen Gruppen",
                                      "menu_eingang Eingänge",
                                      "menu_bereich Bereiche",
                                      "menu_mp3 MP3",
                                      "menu_sprechstellen Sprechstellen",
                                      "menu_FES Feuerwehrsprechstellen",
                                      "menu_userfunktionen Userfunktionen",
                                      "# Hilfe",
                                      "prg_info Info"};
        auto w = makeWindow({}, {});
        // Every top-level action must own a menu. Each item is recorded as object name plus text,
        // and each separator as "-", so the comparison checks both order and placement.
        w->show(); // separators are laid out only in a shown menu
        QStringList built;
        for (QAction* title : w->menuBar()->actions()) {
            built << "# " + title->text();
            QMenu* menu = title->menu();
            QVERIFY(menu);
            // If separators were collapsible, Qt would hide repeated and edge separators, and the
            // "-" lines in the expected list would no longer hold.
            QVERIFY2(!menu->separatorsCollapsible(), qPrintable(title->text()));
            for (QAction* item : menu->actions())
                built << (item->isSeparator() ? QStringLiteral("-")
                                              : item->objectName() + " " + item->text());
        }
        QCOMPARE(built, expected);
    }

    void openingAndClosingThePortSwitchesTheLoginItem() {
        // One listed device that the fake also opens, so the first click succeeds.
        auto w = makeWindow({"/dev/ttyUSB0"}, {"/dev/ttyUSB0"});
        auto* button = w->findChild<QPushButton*>("schnittstelle_oeffnen");
        QCOMPARE(button->text(), QStringLiteral("Schnittstelle öffnen"));
        // The first click opens the port. The caption switches to closing, login becomes available
        // and logout stays off.
        button->click();
        QVERIFY(w->port().isOpen());
        QCOMPARE(button->text(), QStringLiteral("Schnittstelle schließen"));
        QVERIFY(enabled(*w, "system_login"));
        QVERIFY(!enabled(*w, "system_logout"));
        // The second click closes the port, restores the caption and disables login again.
        button->click();
        QVERIFY(!w->port().isOpen());
        QCOMPARE(button->text(), QStringLiteral("Schnittstelle öffnen"));
        QVERIFY(!enabled(*w, "system_login"));
    }

    void aPortThatWillNotOpenChangesNothingSilently() {
        RecordingPrompts prompts;
        // The device is listed but not openable, and no failure is assigned to the fake. The open
        // fails, and the check below expects no prompt.
        auto w = makeWindow({"/dev/ttyUSB0"}, {});
        w->findChild<QPushButton*>("schnittstelle_oeffnen")->click();
        QVERIFY(!w->port().isOpen());
        QVERIFY(!enabled(*w, "system_login"));
        QVERIFY(prompts.messages.isEmpty());
    }

    void aPortTheSystemRefusesSaysWhyAndWhatToDo() {
        const QString noRights = QStringLiteral("Keine Berechtigung für /dev/ttyUSB0. Benutzer in die Gruppe "
                                                "„dialout“ aufnehmen und neu anmelden.");
        const QString busy = QStringLiteral("/dev/ttyUSB0 wird von einem anderen Programm benutzt. Das "
                                            "Programm beenden und erneut versuchen.");
        // Each refusal reason is paired with the sentence the window must add both to the open
        // error and to the later probe error.
        const std::pair<SerialDevice::OpenFailure, QString> cases[] = {
            {SerialDevice::OpenFailure::NoPermission, noRights},
            {SerialDevice::OpenFailure::Busy, busy},
        };
        for (const auto& [failure, reason] : cases) {
            RecordingPrompts prompts;
            // A new window for each case, so device_ points at this case's fake and the prompts
            // start empty.
            auto w = makeWindow({"/dev/ttyUSB0"}, {});
            device_->failure = failure;
            w->findChild<QPushButton*>("schnittstelle_oeffnen")->click();
            QVERIFY(!w->port().isOpen());
            QVERIFY(!enabled(*w, "system_login"));
            auto* list = w->findChild<QComboBox*>("ComPort");
            // Opening and closing the popup runs the port probe. With the same refusal it reports
            // the reason a second time and leaves the list empty.
            list->showPopup();
            list->hidePopup();
            QCOMPARE(prompts.messages, (QStringList{"Schnittstelle prüfen!\n" + reason,
                                                    "keine Schnittstellen verfügbar\n" + reason}));
            QCOMPARE(list->count(), 0);
        }
    }

    void probeWithNoPortSaysSoAndLeavesTheListEmpty() {
        RecordingPrompts prompts;
        auto w = makeWindow({}, {});
        auto* list = w->findChild<QComboBox*>("ComPort");
        // There are no devices at all, so the probe message has no reason line.
        list->showPopup();
        list->hidePopup();
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("keine Schnittstellen verfügbar")});
        QCOMPARE(list->count(), 0);
    }

    void probeListsOpenablePortsByNumberAndChoosingSetsTheNumber() {
        RecordingPrompts prompts;
        // Three paths, of which only the last two open. Entries keep their position in the
        // directory counted from 1, so /dev/ttyUSB0 is 2, /tmp/cu is 3 and /dev/ttyS0 is left out.
        auto w = makeWindow({"/dev/ttyS0", "/dev/ttyUSB0", "/tmp/cu"}, {"/dev/ttyUSB0", "/tmp/cu"});
        auto* list = w->findChild<QComboBox*>("ComPort");
        list->showPopup();
        list->hidePopup();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QStringLiteral("2 (/dev/ttyUSB0)"));
        QCOMPARE(list->itemText(1), QStringLiteral("3 (/tmp/cu)"));
        // After the probe the port takes the first listed entry, which is number 2.
        QCOMPARE(w->port().number(), 2);
        list->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, because Qt emits that only for user choices.
        // The test emits it to reach the window's reaction to a choice.
        emit list->activated(1);
        QCOMPARE(w->port().number(), 3);
        // The choice is also kept in the model as the same text the list shows.
        QCOMPARE(w->model().com_port_text, QStringLiteral("3 (/tmp/cu)"));
        w->findChild<QPushButton*>("schnittstelle_oeffnen")->click();
        // The fake records the path it was opened with, which shows that number 3 leads back to
        // /tmp/cu.
        QCOMPARE(device_->path(), QStringLiteral("/tmp/cu"));
    }

    void aVanishedDeviceIsReportedOnceAndThePortShowsClosed() {
        RecordingPrompts prompts;
        auto w = makeWindow({"/dev/ttyUSB0"}, {"/dev/ttyUSB0"});
        auto* button = w->findChild<QPushButton*>("schnittstelle_oeffnen");
        button->click();
        // The open device disappears. The window must report this once, show the port as closed
        // and withdraw login.
        device_->vanish();
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("Schnittstelle prüfen!")});
        QCOMPARE(button->text(), QStringLiteral("Schnittstelle öffnen"));
        QVERIFY(!enabled(*w, "system_login"));
    }

    void statusTextsAppearInTheStatusBar() {
        auto w = makeWindow({}, {});
        // Each setter must put its text both in the named field or label and in the status bar.
        w->setMeldung(QStringLiteral("Datei geoffnet."));
        w->setSerAktiv(QStringLiteral("Sende CU1"));
        QCOMPARE(w->findChild<QLineEdit*>("meldung")->text(), QStringLiteral("Datei geoffnet."));
        QCOMPARE(w->findChild<QLabel*>("status_meldung")->text(), QStringLiteral("Datei geoffnet."));
        QCOMPARE(w->findChild<QLabel*>("status_ser_aktiv")->text(), QStringLiteral("Sende CU1"));
    }

    void aboutBoxNamesProductMakerAndVersion() {
        RecordingPrompts prompts;
        auto w = makeWindow({}, {});
        // Built directly from the model's maker name and a version string, with the window as
        // parent.
        AboutDialog about(w->model().herstellername, QStringLiteral("1.5.6"), w.get());
        QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(about.windowTitle(), QStringLiteral("Info zu Sonvero"));
        QStringList lines;
        // Collects every label's text in the order findChildren returns them, so the comparison
        // also fixes the order of the labels.
        for (QLabel* label : about.findChildren<QLabel*>())
            lines << label->text();
        QCOMPARE(lines,
                 (QStringList{"Sonvero", "Version 1.5.6", "Anlagenkonfiguration, Systempflege", "KORVANTA"}));

        // Without any system-information tool on the search path the button says so.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        about.findChild<QPushButton*>("cmdSysInfo")->click();
        // PATH is restored right after the click and before any check can return early, so a
        // failing comparison cannot leave the process with a broken search path.
        qputenv("PATH", path);
        QCOMPARE(prompts.messages,
                 QStringList{QStringLiteral("Systeminformationen sind momentan nicht verfügbar")});
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

/*
 * Tests the central unit's system-data window on the demo installation described in the comment on
 * the class. The stored-settings and kept-values rows are run by the fixture's checkTakeOverCase
 * and checkKeptValuesCase. Their rows pair Bytes lists of address and value with "name=text"
 * control settings, clicking "daten_uebernehmen" to take over. init only loads the model, so a
 * test can patch bytes before open() reads them. Other tests check that typed entries outside a
 * list's range are refused whole, that a pilot level below 55 is repaired on showing, and that
 * cancelling with "ksx_abbruch" writes nothing.
 */
#include "app/main_window.h"
#include "core/model/system_model.h"
#include "editors/units/system_data_editor.h"
#include "support/demo_images.h"
#include "support/menu_window.h"
#include "support/recording_prompts.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// The demo installation's central unit: ID 1, software 1.3.7, keys F2..F4 macros 6, 9 and none, panel
// inputs macros 2 and 3, options 0x03, pulsed relay 5, cycle 24 h from 3 o'clock, relay 3 "Öffner",
// relay functions 1 3 2 0 7 0 0 6, nothing switched off, pilot level 68.
class SystemDataEditorTest : public QObject, ImageSettingsFixture<SystemDataEditor> {
    Q_OBJECT

    void takeOver() { ui_->click("daten_uebernehmen"); }

private slots:
    // The window is not opened here; each test opens it itself or leaves that to the fixture's
    // check.
    void init() { start(demoInstallation()); }
    void cleanup() { finish(); }

    void menuItemOpensTheWindowOnTheMainWindowsImage() {
        MainWindow main(noSerialPort());
        // Byte 8967 appears only in the version label, as "Software: 1.3.12", and must never be
        // written.
        main.model().systemdaten(8967) = 12;
        main.model().systemdaten(30900) = 60;
        QString seen;
        openFromMenu(main, "systemdaten_bearbeiten", [&](QWidget& modal) {
            const EditorDriver ui(modal);
            seen = modal.objectName() + ":" + modal.windowTitle() + ":" +
                   ui.control<QLabel>("LB_Version")->text() + ":" + ui.control("txt_pilotton")->currentText();
            ui.pick("txt_pilotton", "70");
            ui.click("daten_uebernehmen");
        });
        QCOMPARE(seen, QStringLiteral("frm_systemdaten:Systemdaten:Software: 1.3.12:60"));
        QCOMPARE(main.model().systemdaten(30900), 70);
        QCOMPARE(main.model().systemdaten(8967), 12); // the software revision is never written
    }

    // Rows give bytes patched, texts expected, controls changed and bytes expected after
    // take-over. For example, options 0x03 with CU_Bytes_1 off and CU_Bytes_2 on gives 0x01|0x04 =
    // 5. Hidden bits survive: 0xE1 with CU_Bytes_3 on gives 0xE9. Relay 3 as "Öffner" sets bit 2,
    // giving 4. Pulsed relays 0 and 7 give 0x81, and relay functions sit at 8997 for relay 1
    // through 9004 for relay 8.
    void storedSettingsAreShownAndTakenOver_data() {
        addTakeOverColumns();
        QTest::newRow("cycle 1 is 24 hours")
            << Bytes{{8993, 1}} << QStringList{"mess_zuklus=24 Std."} << QStringList{} << Bytes{};
        QTest::newRow("1 minute is cycle 8")
            << Bytes{} << QStringList{} << QStringList{"mess_zuklus= 1 Min."} << Bytes{{8993, 8}};
        QTest::newRow("options 0 and 2, hidden bits clear")
            << Bytes{{8987, 0x03}} << QStringList{"CU_Bytes_0=an", "CU_Bytes_1=an", "CU_Bytes_5=aus"}
            << QStringList{"CU_Bytes_1=aus", "CU_Bytes_2=an"} << Bytes{{8987, 5}};
        QTest::newRow("hidden option bits as read")
            << Bytes{{8987, 0xE1}} << QStringList{"CU_Bytes_5=an", "CU_Bytes_7=an", "CU_Bytes_4=aus"}
            << QStringList{"CU_Bytes_3=an"} << Bytes{{8987, 0xE9}};
        QTest::newRow("relay 3 as Öffner") << Bytes{{8996, 0}} << QStringList{"modus_relais_2=Schließer"}
                                           << QStringList{"modus_relais_2=Öffner"} << Bytes{{8996, 4}};
        QTest::newRow("Störungssummer on relay 8")
            << Bytes{{9004, 0}} << QStringList{"funkrion_relais_7=nicht belegt"}
            << QStringList{"funkrion_relais_7=Störungssummer"} << Bytes{{9004, 6}};
        QTest::newRow("last relay function")
            << Bytes{} << QStringList{"funkrion_relais_0=Sammelstörung"}
            << QStringList{"funkrion_relais_0=Impedanzabweichung"} << Bytes{{8997, 19}};
        QTest::newRow("pulsed relays")
            << Bytes{} << QStringList{"takt_4=an", "takt_0=aus"}
            << QStringList{"takt_0=an", "takt_4=aus", "takt_7=an"} << Bytes{{8991, 0x81}};
        QTest::newRow("groups switched off")
            << Bytes{} << QStringList{"abschaltung_7=aus"}
            << QStringList{"abschaltung_0=an", "abschaltung_7=an"} << Bytes{{9005, 0x81}};
        QTest::newRow("macros of keys and panel inputs")
            << Bytes{} << QStringList{"Benutzer_fkt_0=Alarm aus", "Benutzer_fkt_2=-", "BMZ_makro_1=Räumung"}
            << QStringList{"Benutzer_fkt_0=-", "Benutzer_fkt_2=Makro 255", "BMZ_makro_1=Pausengong"}
            << Bytes{{8973, 0}, {8975, 255}, {8977, 4}};
        QTest::newRow("ID, amplifier, start hour, audio delay")
            << Bytes{} << QStringList{"anlage_ID=1", "abschaltung_ev=0", "mess_start=3", "NF_verzoegerung=0"}
            << QStringList{"anlage_ID=9", "abschaltung_ev=64", "mess_start=23", "NF_verzoegerung=255"}
            << Bytes{{8965, 9}, {9007, 64}, {8994, 23}, {8966, 255}};
        QTest::newRow("hidden debounce and lock as read")
            << Bytes{{8978, 17}, {8979, 255}, {8995, 1}} << QStringList{"zeiten_sperren=an"}
            << QStringList{"mess_start=0"} << Bytes{{8994, 0}};
        QTest::newRow("a lock value other than 0 and 1")
            << Bytes{{8995, 2}} << QStringList{"zeiten_sperren=teils"} << QStringList{} << Bytes{};
    }

    void storedSettingsAreShownAndTakenOver() { checkTakeOverCase("daten_uebernehmen"); }

    // The boundary lies between 54 and 55: 0 and 54 become 72, 55 stays. 80 is kept but shown as
    // "80 ?".
    void pilotLevelBelow55IsRepairedWhenShown_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kept"); // what the image holds once the window shows
        QTest::newRow("empty image") << 0 << "72" << 72;
        QTest::newRow("54") << 54 << "72" << 72;
        QTest::newRow("55") << 55 << "55" << 55;
        QTest::newRow("above 72") << 80 << "80 ?" << 80;
    }

    void pilotLevelBelow55IsRepairedWhenShown() {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, kept);
        model_.systemdaten(30900) = static_cast<std::uint8_t>(stored);
        open();
        QCOMPARE(ui_->control("txt_pilotton")->currentText(), shown);
        // Cancel writes nothing from the controls, so the value left in the image is the repair
        // made on showing.
        ui_->click("ksx_abbruch");
        QCOMPARE(model_.systemdaten(30900), kept);
    }

    // Values beyond a list show as the number with " ?" and must be kept. Cycle 0 shows an empty
    // box.
    void valuesNoListCanShowAreKept_data() {
        addKeptValuesColumns();
        QTest::newRow("above every list")
            << Bytes{{8965, 12}, {8993, 9}, {8994, 24}, {9000, 20}, {9007, 70}}
            << QStringList{"anlage_ID=12 ?", "mess_zuklus=9 ?", "mess_start=24 ?", "funkrion_relais_3=20 ?",
                           "abschaltung_ev=70 ?"};
        QTest::newRow("cycle 0") << Bytes{{8993, 0}} << QStringList{"mess_zuklus="};
    }

    void valuesNoListCanShowAreKept() {
        QFETCH(QStringList, shown);
        checkKeptValuesCase(EditorDriver::names(shown), "daten_uebernehmen");
    }

    void typedEntries_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("address");
        // The installation ID accepts 7 but refuses 10, and the amplifier accepts 64 but refuses
        // 65 or an empty box.
        QTest::addColumn<int>("stored"); // -1: refused
        QTest::newRow("installation ID 7") << "anlage_ID"
                                           << "7" << 8965 << 7;
        QTest::newRow("installation ID 10") << "anlage_ID"
                                            << "10" << 8965 << -1;
        QTest::newRow("installation ID, a letter") << "anlage_ID"
                                                   << "A" << 8965 << -1;
        QTest::newRow("amplifier 64") << "abschaltung_ev"
                                      << "64" << 9007 << 64;
        QTest::newRow("amplifier 65") << "abschaltung_ev"
                                      << "65" << 9007 << -1;
        QTest::newRow("amplifier, empty") << "abschaltung_ev"
                                          << "" << 9007 << -1;
    }

    void typedEntries() {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(int, address);
        QFETCH(int, stored);
        open();
        const QString shownBefore = ui_->control(list)->currentText();
        ui_->pick("mess_start", "12"); // a change that a refused entry must hold back too
        ui_->control(list)->lineEdit()->setText(typed);
        takeOver();
        // On refusal there is one prompt and an image equal to the demo, including the held-back
        // start hour. The list's previous text returns and the window stays open.
        if (stored < 0) {
            QCOMPARE(prompts_->messages.size(), 1);
            QCOMPARE(differences(model_.systemdaten, demoInstallation().systemdaten, 0), QList<int>());
            QCOMPARE(ui_->control(list)->currentText(), shownBefore);
            QVERIFY(editor_->isVisible());
            return;
        }
        QVERIFY(prompts_->messages.isEmpty());
        QCOMPARE(model_.systemdaten(address), stored);
        QCOMPARE(model_.systemdaten(8994), 12);
    }

    // Macro lists take their labels from bez_makro when opened. There are 256 entries for codes
    // 0..255, so the demo's macro 3 for panel input 2 now reads "Evakuierung" and is stored as 3
    // again.
    void macroListsShowTheCurrentLabels() {
        model_.bez_makro(3) = QStringLiteral("Evakuierung");
        open();
        CodeList* input2 = ui_->control("BMZ_makro_1");
        QCOMPARE(input2->count(), 256);
        QCOMPARE(input2->currentText(), QStringLiteral("Evakuierung"));
        QCOMPARE(ui_->control("Benutzer_fkt_1")->itemText(3), QStringLiteral("Evakuierung"));
        takeOver();
        QCOMPARE(model_.systemdaten(8977), 3);
    }

    // The hidden controls are never shown, while CU_Bytes_4 is. For each of the eight relays, the
    // mode, function and pulse controls share a column, the pulse box within one pixel. Each
    // function list holds 20 entries, and its tooltip follows the text shown.
    void hiddenControlsAndRelayColumns() {
        open();
        for (const char* name : {"CU_Bytes_5", "CU_Bytes_6", "CU_Bytes_7", "zeiten_sperren"})
            QVERIFY2(ui_->control<QWidget>(name)->isHidden(), name);
        QVERIFY(ui_->control("BMZ_entprell_0")->isHidden());
        QVERIFY(ui_->control("BMZ_entprell_1")->isHidden());
        QVERIFY(!ui_->control<QWidget>("CU_Bytes_4")->isHidden());
        for (int k = 0; k < 8; ++k) {
            const int column =
                ui_->control(QStringLiteral("modus_relais_%1").arg(k))->geometry().center().x();
            QCOMPARE(ui_->control(QStringLiteral("funkrion_relais_%1").arg(k))->geometry().center().x(),
                     column);
            QVERIFY(qAbs(ui_->control<QWidget>(QStringLiteral("takt_%1").arg(k))->geometry().center().x() -
                         column) <= 1);
            QCOMPARE(ui_->control(QStringLiteral("funkrion_relais_%1").arg(k))->count(), 20);
        }
        ui_->pick("funkrion_relais_0", "St. Leistungsverstärker");
        QCOMPARE(ui_->control("funkrion_relais_0")->toolTip(), QStringLiteral("St. Leistungsverstärker"));
        QCOMPARE(ui_->control("funkrion_relais_7")->toolTip(), QStringLiteral("Störungssummer"));
    }

    // Changes in three controls are made and then cancelled; the window closes and the image stays
    // the demo's.
    void cancelWritesNothing() {
        open();
        ui_->set({"anlage_ID=5", "CU_Bytes_4=an", "funkrion_relais_1=Schaltzeiten"});
        ui_->click("ksx_abbruch");
        QVERIFY(!editor_->isVisible());
        QCOMPARE(differences(model_.systemdaten, demoInstallation().systemdaten, 0), QList<int>());
    }

    // Taking over an untouched window must reproduce every demo byte and raise no prompt.
    void unchangedTakeOverKeepsTheDemoInstallation() {
        open();
        takeOver();
        QCOMPARE(differences(model_.systemdaten, demoInstallation().systemdaten, 0), QList<int>());
        QVERIFY(prompts_->messages.isEmpty());
    }
};

QTEST_MAIN(SystemDataEditorTest)
#include "system_data_editor_test.moc"

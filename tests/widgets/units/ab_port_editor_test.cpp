/*
 * Tests the a/b port editor on the demo installation image. Each test starts from that image, and
 * ImageSettingsFixture supplies the model, the open window, its driver, the recorded prompts and
 * the editor. The data-driven cases give, in order: bytes written before the window opens, the
 * controls expected to show, the controls then changed, and the bytes expected after
 * "daten_uebernehmen". Bytes 8988..8990 hold the three code digits. Byte 9008 holds the priority,
 * 9009 and 9010 the announcement target type and value, 9011..9013 the chime and volumes, and 9014
 * onward one byte per telephone key.
 */
#include "app/main_window.h"
#include "core/model/system_model.h"
#include "editors/units/ab_port_editor.h"
#include "support/demo_images.h"
#include "support/menu_window.h"
#include "support/recording_prompts.h"
#include "support/window_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// The demo installation's a/b port: code 4 7 1; announcement with priority 70 to zone 3, chime 1,
// volumes 50 and 60; telephone keys 1..3 and 9 start macros 1, 4, 5 and 6.
class AbPortEditorTest : public QObject, ImageSettingsFixture<AbPortEditor> {
    Q_OBJECT

    static QStringList allControls() {
        // Covers only the first and last key lists. The kept-values check and the unchanged check
        // compare exactly these names in this order.
        return {"code_0",     "code_1",   "code_2",  "abport_Prio", "LS_Typ",    "LS_Wert",
                "vor_signal", "Laut_vor", "Laut_ab", "tast_fkt_0",  "tast_fkt_8"};
    }

private slots:
    void init() { start(demoInstallation()); }
    void cleanup() { finish(); }

    void menuItemOpensTheWindowOnTheMainWindowsImage() {
        MainWindow main(noSerialPort());
        // Byte 9008 is the priority: 12 is shown as "12", then 13 is picked and must land in the
        // main window's own image.
        main.model().systemdaten(9008) = 12;
        QString seen;
        openFromMenu(main, "ab_port", [&](QWidget& modal) {
            const EditorDriver ui(modal);
            seen = modal.objectName() + ":" + modal.windowTitle() + ":" +
                   ui.control("abport_Prio")->currentText();
            ui.pick("abport_Prio", "13");
            ui.click("daten_uebernehmen");
        });
        // The value is read before the pick, so it proves the window opened on the main window's
        // image and not on the demo one.
        QCOMPARE(seen, QStringLiteral("ABPORT:ab-Port:12"));
        QCOMPARE(main.model().systemdaten(9008), 13);
    }

    void storedSettingsAreShownAndTakenOver_data() {
        addTakeOverColumns();
        QTest::newRow("priority 10 stays 10")
            << Bytes{{9008, 10}} << QStringList{"abport_Prio=10"} << QStringList{} << Bytes{{9008, 10}};
        // A code digit of 0 is shown and stored as 0; each digit has its own byte.
        QTest::newRow("code with a leading zero")
            << Bytes{} << QStringList{"code_0=4", "code_1=7", "code_2=1"}
            << QStringList{"code_0=0", "code_1=4", "code_2=2"} << Bytes{{8988, 0}, {8989, 4}, {8990, 2}};
        // Key k is stored at byte 9013 + k. Key 3 (list 2) is byte 9016, and 5 is shown by the
        // name of the fifth macro.
        QTest::newRow("key 3 starts the fifth macro")
            << Bytes{{9016, 0}} << QStringList{"tast_fkt_2=keine"} << QStringList{"tast_fkt_2=Relais Foyer"}
            << Bytes{{9016, 5}};
        QTest::newRow("key 9 without macro") << Bytes{} << QStringList{"tast_fkt_8=Alarm aus"}
                                             << QStringList{"tast_fkt_8=keine"} << Bytes{{9022, 0}};
        // "Sammelruf" stores type 4 with value 1, whatever zone was shown before.
        QTest::newRow("all-call") << Bytes{} << QStringList{"LS_Typ=Bereich", "LS_Wert=EG Flur West"}
                                  << QStringList{"LS_Typ=Sammelruf"} << Bytes{{9009, 4}, {9010, 1}};
        QTest::newRow("second group")
            << Bytes{} << QStringList{} << QStringList{"LS_Typ=Gruppe", "LS_Wert=1. Obergeschoss"}
            << Bytes{{9009, 2}, {9010, 2}};
        // Type 3 is shown as a group and written back as 2. An unchanged take-over therefore
        // changes byte 9009 here.
        QTest::newRow("stored 3 is a group, stored as 2")
            << Bytes{{9009, 3}, {9010, 2}} << QStringList{"LS_Typ=Gruppe", "LS_Wert=1. Obergeschoss"}
            << QStringList{} << Bytes{{9009, 2}, {9010, 2}};
        // The zone list reaches 255, the top of one byte.
        QTest::newRow("zone 255, the last the byte holds")
            << Bytes{} << QStringList{} << QStringList{"LS_Wert=Bereich 255"} << Bytes{{9010, 255}};
        QTest::newRow("chime and volumes")
            << Bytes{} << QStringList{"vor_signal=Gong 3-Klang", "Laut_vor=50", "Laut_ab=60"}
            << QStringList{"vor_signal=keine", "Laut_vor=72", "Laut_ab=0"}
            << Bytes{{9011, 0}, {9012, 72}, {9013, 0}};
    }

    void storedSettingsAreShownAndTakenOver() { checkTakeOverCase("daten_uebernehmen"); }

    void typedCodeDigits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored"); // -1: refused
        QTest::newRow("a digit") << "0" << 0;
        QTest::newRow("two digits") << "12" << -1;
        QTest::newRow("a letter") << "x" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void typedCodeDigits() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        open();
        // This change is picked first so that a refused digit can be seen to hold back the whole
        // take-over, not just its own byte.
        ui_->pick("abport_Prio", "1"); // a change that a refused digit must hold back too
        ui_->control("code_1")->lineEdit()->setText(typed);
        ui_->click("daten_uebernehmen");
        if (stored < 0) {
            QCOMPARE(prompts_->messages.size(), 1);
            // Comparing from address 0 means the whole image still equals the demo one. The window
            // stays open with the old digit 7 shown.
            QCOMPARE(differences(model_.systemdaten, demoInstallation().systemdaten, 0), QList<int>());
            QCOMPARE(ui_->control("code_1")->currentText(), QStringLiteral("7"));
            QVERIFY(editor_->isVisible());
            return;
        }
        QVERIFY(prompts_->messages.isEmpty());
        // Byte 8989 is the middle digit, code_1.
        QCOMPARE(model_.systemdaten(8989), stored);
        QCOMPARE(model_.systemdaten(9008), 1);
    }

    void valuesNoListCanShowAreKept_data() {
        addKeptValuesColumns();
        // Values beyond any list are shown as the number with " ?" and written back unchanged. The
        // key lists hold 256 entries, so every key byte has an entry.
        QTest::newRow("above every list")
            << Bytes{{8988, 10}, {8990, 255}, {9008, 100}, {9009, 6},
                     {9010, 9},  {9011, 100}, {9012, 73},  {9013, 200}}
            << QStringList{"code_0=10 ?",   "code_1=7",        "code_2=255 ?",        "abport_Prio=100 ?",
                           "LS_Typ=6 ?",    "LS_Wert=9 ?",     "vor_signal=100 ?",    "Laut_vor=73 ?",
                           "Laut_ab=200 ?", "tast_fkt_0=Gong", "tast_fkt_8=Alarm aus"};
        // A priority or zone of 0 shows an empty list rather than "0 ?".
        QTest::newRow("no priority, zone 0") << Bytes{{9008, 0}, {9010, 0}}
                                             << QStringList{"code_0=4",
                                                            "code_1=7",
                                                            "code_2=1",
                                                            "abport_Prio=",
                                                            "LS_Typ=Bereich",
                                                            "LS_Wert=",
                                                            "vor_signal=Gong 3-Klang",
                                                            "Laut_vor=50",
                                                            "Laut_ab=60",
                                                            "tast_fkt_0=Gong",
                                                            "tast_fkt_8=Alarm aus"};
    }

    void valuesNoListCanShowAreKept() { checkKeptValuesCase(allControls(), "daten_uebernehmen"); }

    void keyRowsAndTheCodeFrame() {
        open();
        // Nine key rows are visible. A tenth list exists but stays hidden, holding only
        // "sprechen".
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(ui_->control<QLabel>(QStringLiteral("lbl_taste_%1").arg(i))->text(),
                     QStringLiteral("Taste %1").arg(i + 1));
            QCOMPARE(ui_->control(QStringLiteral("tast_fkt_%1").arg(i))->count(), 256);
        }
        QVERIFY(ui_->control<QLabel>("lbl_taste_9")->isHidden());
        CodeList* speak = ui_->control("tast_fkt_9");
        QVERIFY(speak->isHidden());
        QCOMPARE(speak->currentText(), QStringLiteral("sprechen"));
        QCOMPARE(speak->count(), 1);
        QCOMPARE(ui_->control<QGroupBox>("Frame_ABPORT_Code")->toolTip(),
                 QStringLiteral("muß in den Systemdaten aktiviert werden"));
        QCOMPARE(ui_->control<QGroupBox>("Frame_ABPORT_Tasten")->title(),
                 QStringLiteral("Zuordung  Makros Telefontasten"));
    }

    void cancelWritesNothing() {
        open();
        // Changes to three different kinds of controls, none of which may reach the image after
        // cancelling.
        ui_->set({"code_0=9", "LS_Typ=Generalruf", "tast_fkt_4=Alarm"});
        ui_->click("ab_abbruch");
        QVERIFY(!editor_->isVisible());
        QCOMPARE(differences(model_.systemdaten, demoInstallation().systemdaten, 0), QList<int>());
    }

    void unchangedTakeOverKeepsTheDemoInstallation() {
        open();
        // These values are the demo installation's a/b port as described above the class.
        QCOMPARE(ui_->shown(allControls()),
                 (QStringList{"code_0=4", "code_1=7", "code_2=1", "abport_Prio=70", "LS_Typ=Bereich",
                              "LS_Wert=EG Flur West", "vor_signal=Gong 3-Klang", "Laut_vor=50", "Laut_ab=60",
                              "tast_fkt_0=Gong", "tast_fkt_8=Alarm aus"}));
        ui_->click("daten_uebernehmen");
        QCOMPARE(differences(model_.systemdaten, demoInstallation().systemdaten, 0), QList<int>());
    }
};

QTEST_MAIN(AbPortEditorTest)
#include "ab_port_editor_test.moc"

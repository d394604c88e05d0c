/*
 * Drives the center input editor on a loaded installation and checks how its seven controls show
 * and write the bytes at 8980..8986. Each test opens the editor through the fixture and sets or
 * reads controls by object name. It then clicks "daten_uebernehmen" or "ksx_abbruch" and compares
 * the image bytes and the model's ksxz_daten entries. A stored value that no list holds must show
 * with a trailing " ?" and survive an unchanged take-over.
 */
#include "app/main_window.h"
#include "core/model/system_model.h"
#include "editors/units/center_input_editor.h"
#include "support/demo_images.h"
#include "support/menu_window.h"
#include "support/recording_prompts.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QtTest>

// The demo installation's center input: priority 60, level detection on, chime 1, group 1, volumes
// 56 (microphone) and 48 (chime) in 8980..8986.
class CenterInputEditorTest : public QObject, ImageSettingsFixture<CenterInputEditor> {
    Q_OBJECT

    static QStringList allControls() {
        // Listed in address order: in the "above every list" row, 8980 shows in KSX_Prio and 8986
        // shows in Laut_mikro.
        return {"KSX_Prio", "pegelerkennung", "vor_signal", "LS_Typ", "LS_Wert", "Laut_vor", "Laut_mikro"};
    }

private slots:
    // Each test starts from the demo installation, so a row that stores no bytes sees its values,
    // such as priority 60 and group "Erdgeschoss".
    void init() { start(demoInstallation()); }
    void cleanup() { finish(); }

    void menuItemOpensTheWindowOnTheMainWindowsImage() {
        MainWindow main(noSerialPort());
        // The 7 is written into the main window's own image, so the captured "7" proves the editor
        // reads that image and not the fixture's.
        main.model().systemdaten(8980) = 7;
        QString seen;
        openFromMenu(main, "KSX_Z", [&](QWidget& modal) {
            const EditorDriver ui(modal);
            seen =
                modal.objectName() + ":" + modal.windowTitle() + ":" + ui.control("KSX_Prio")->currentText();
            ui.pick("KSX_Prio", "8");
            ui.click("daten_uebernehmen");
        });
        QCOMPARE(seen, QStringLiteral("KSXZ:Center Eingang - 100V / NF:7"));
        QCOMPARE(main.model().systemdaten(8980), 8);
        QCOMPARE(main.model().ksxz_daten(1), 8);
    }

    void storedSettingsAreShownAndTakenOver_data() {
        addTakeOverColumns();
        // Each row holds the bytes stored before opening, the texts expected on opening, the
        // choices then made, and the bytes expected after take-over.
        QTest::newRow("priority 5 stays 5")
            << Bytes{{8980, 5}} << QStringList{"KSX_Prio=5"} << QStringList{} << Bytes{{8980, 5}};
        QTest::newRow("third zone") << Bytes{} << QStringList{"LS_Typ=Gruppe", "LS_Wert=Erdgeschoss"}
                                    << QStringList{"LS_Typ=Bereich", "LS_Wert=EG Flur West"}
                                    << Bytes{{8983, 1}, {8984, 3}};
        QTest::newRow("zone 255, the last the byte holds")
            << Bytes{{8983, 1}, {8984, 255}} << QStringList{"LS_Wert=Bereich 255"} << QStringList{}
            << Bytes{{8983, 1}, {8984, 255}};
        QTest::newRow("general call")
            << Bytes{} << QStringList{} << QStringList{"LS_Typ=Generalruf"} << Bytes{{8983, 5}, {8984, 1}};
        // Sammelruf is read from 3 but written as 4, so even an untouched take-over changes byte
        // 8983.
        QTest::newRow("stored 3 is an all-call, stored as 4")
            << Bytes{{8983, 3}, {8984, 1}} << QStringList{"LS_Typ=Sammelruf", "LS_Wert=keine"}
            << QStringList{} << Bytes{{8983, 4}, {8984, 1}};
        QTest::newRow("no chime") << Bytes{} << QStringList{"vor_signal=Gong 3-Klang"}
                                  << QStringList{"vor_signal=kein"} << Bytes{{8982, 0}};
        QTest::newRow("third MP3 file")
            << Bytes{} << QStringList{} << QStringList{"vor_signal=Räumung deutsch"} << Bytes{{8982, 3}};
        // The controls are crossed: Laut_vor holds byte 8985, which the class comment gives as the
        // microphone volume (56).
        QTest::newRow("volumes: Laut_vor is the microphone's")
            << Bytes{} << QStringList{"Laut_vor=56", "Laut_mikro=48"}
            << QStringList{"Laut_vor=0", "Laut_mikro=72"} << Bytes{{8985, 0}, {8986, 72}};
        QTest::newRow("level detection off") << Bytes{} << QStringList{"pegelerkennung=an"}
                                             << QStringList{"pegelerkennung=aus"} << Bytes{{8981, 0}};
    }

    void storedSettingsAreShownAndTakenOver() {
        checkTakeOverCase("daten_uebernehmen", [&](const SystemImage& expected) {
            // ksxz_daten is 1-based and mirrors the image from 8980, so i = 1 checks address 8980
            // and i = 7 checks 8986.
            for (int i = 1; i <= 7; ++i)
                QCOMPARE(model_.ksxz_daten(i), expected(8979 + i));
        });
    }

    void valueListFollowsTheKind() {
        open();
        CodeList* value = ui_->control("LS_Wert");
        ui_->pick("LS_Typ", "Bereich");
        // Bereich loads 255 entries and selects the first, "EG Foyer".
        QCOMPARE(value->count(), 255);
        QCOMPARE(value->currentText(), QStringLiteral("EG Foyer"));
        QVERIFY(value->isEnabled());
        ui_->pick("LS_Wert", "EG Flur West");
        ui_->pick("LS_Typ", "Gruppe");
        // Switching to Gruppe reloads 50 entries and falls back to the first, even though "EG Flur
        // West" was chosen just before.
        QCOMPARE(value->count(), 50);
        QCOMPARE(value->currentText(), QStringLiteral("Erdgeschoss"));
        QVERIFY(value->isEnabled());
        // For these kinds the value list collapses to the single disabled entry "keine".
        for (const char* kind : {"kein", "Sammelruf", "Generalruf"}) {
            ui_->pick("LS_Typ", kind);
            QCOMPARE(value->count(), 1);
            QCOMPARE(value->currentText(), QStringLiteral("keine"));
            QVERIFY(!value->isEnabled());
        }
    }

    void valuesNoListCanShowAreKept_data() {
        addKeptValuesColumns();
        QTest::newRow("above every list")
            << Bytes{{8980, 120}, {8981, 2}, {8982, 100}, {8983, 9}, {8984, 7}, {8985, 73}, {8986, 255}}
            << QStringList{"KSX_Prio=120 ?", "pegelerkennung=teils", "vor_signal=100 ?", "LS_Typ=9 ?",
                           "LS_Wert=7 ?",    "Laut_vor=73 ?",        "Laut_mikro=255 ?"};
        // Priority 0 shows an empty box without " ?", and group 0 under kind "kein" leaves LS_Wert
        // empty.
        QTest::newRow("no priority, a value the kind does not take")
            << Bytes{{8980, 0}, {8983, 0}, {8984, 0}}
            << QStringList{"KSX_Prio=",    "pegelerkennung=an", "vor_signal=Gong 3-Klang",
                           "LS_Typ=kein",  "LS_Wert=",          "Laut_vor=56",
                           "Laut_mikro=48"};
        // The group list ends at 50, so 51 is shown as "51 ?".
        QTest::newRow("group above 50")
            << Bytes{{8984, 51}}
            << QStringList{"KSX_Prio=60",   "pegelerkennung=an", "vor_signal=Gong 3-Klang",
                           "LS_Typ=Gruppe", "LS_Wert=51 ?",      "Laut_vor=56",
                           "Laut_mikro=48"};
    }

    void valuesNoListCanShowAreKept() { checkKeptValuesCase(allControls(), "daten_uebernehmen"); }

    void volumeListsStandInTheCrossedRows() {
        open();
        // Controls and captions share a row when their vertical centers match.
        const auto rowOf = [&](const QString& caption) {
            return ui_->caption(caption)->geometry().center().y();
        };
        QCOMPARE(ui_->control("Laut_vor")->geometry().center().y(), rowOf("Lautstärke Mikro :"));
        QCOMPARE(ui_->control("Laut_mikro")->geometry().center().y(), rowOf("Lautstärke Vorsignal :"));
    }

    void cancelWritesNothing() {
        open();
        ui_->set({"KSX_Prio=1", "LS_Typ=Bereich"});
        ui_->click("ksx_abbruch");
        QVERIFY(!editor_->isVisible());
        // The cancelled choices must leave the image equal to the demo installation.
        QCOMPARE(differences(model_.systemdaten, demoInstallation().systemdaten, 0), QList<int>());
    }

    void unchangedTakeOverKeepsTheDemoInstallation() {
        open();
        // Confirms the defaults the class comment gives before an unchanged take-over.
        QCOMPARE(ui_->shown(allControls()),
                 (QStringList{"KSX_Prio=60", "pegelerkennung=an", "vor_signal=Gong 3-Klang", "LS_Typ=Gruppe",
                              "LS_Wert=Erdgeschoss", "Laut_vor=56", "Laut_mikro=48"}));
        ui_->click("daten_uebernehmen");
        QCOMPARE(differences(model_.systemdaten, demoInstallation().systemdaten, 0), QList<int>());
    }
};

QTEST_MAIN(CenterInputEditorTest)
#include "center_input_editor_test.moc"

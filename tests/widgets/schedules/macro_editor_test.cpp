/*
 * Drives the macro editor window through its controls and checks what it shows and what it writes
 * back into the model's macro table of 16 byte fields per macro. Each test starts from the demo
 * installation with the window open. It then edits the model or the controls, presses the
 * take-over button "daten_aendern" and compares fields, grid cells, captions and the recorded
 * prompts. The panel helper flattens every edit control into one string list, so two ways of
 * choosing a macro can be compared whole. File tests write and read the plain text macro file
 * through temporary folders, handing paths to the recorded file dialog.
 */
#include "app/main_window.h"
#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "editors/schedules/macro_editor.h"
#include "support/demo_images.h"
#include "support/grid_pointer.h"
#include "support/menu_window.h"
#include "support/model_parts.h"
#include "support/recording_prompts.h"
#include "support/window_fixture.h"
#include "ui/code_list.h"
#include "ui/grid_table.h"
#include "ui/list_entries.h"
#include "ui/warning_colour.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Fields per macro. They are numbered from 1, so a Fields vector holds field f at index f - 1.
constexpr int kFields = 16;

using Fields = QVector<int>; // fields 1..16 of one macro

// Reads fields 1 to 16 of macro m into one vector, so a whole macro can be checked with a single
// QCOMPARE.
Fields macro(const SystemModel& model, int m) {
    Fields fields;
    for (int f = 1; f <= kFields; ++f)
        fields << model.makrodaten(m, f);
    return fields;
}

// Writes a whole macro back. Each value is cut to a byte, so the data rows keep every value within
// 0 to 255.
void setMacro(SystemModel& model, int m, const Fields& fields) {
    for (int f = 1; f <= kFields; ++f)
        model.makrodaten(m, f) = static_cast<std::uint8_t>(fields[f - 1]);
}
} // namespace

// The fixture base supplies the editor window, the model it edits and the recorded prompts. init
// and cleanup bracket every test with start and finish.
class MacroEditorTest : public QObject, WindowFixture<MacroEditor> {
    Q_OBJECT

    void open() {
        // Opening again after a test has edited model_ directly rebuilds grid and lists from the
        // edited values. The wait makes sure the window is shown before any click or cell lookup.
        WindowFixture::open();
        QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
    }
    CodeList* field(int f) { return ui_->control(QStringLiteral("mak_daten_%1").arg(f)); }
    QCheckBox* relay(int k) { return ui_->control<QCheckBox>(QStringLiteral("Check1_%1").arg(k)); }
    GridTable* grid() { return ui_->control<GridTable>("grid_makro"); }
    // The macro number list starts at macro 1, so macro m sits at index m - 1. Its 255 entries
    // cover macros 1 to 255.
    void choose(int m) { ui_->control("ma_nr")->choose(m - 1); }
    void takeOver() { ui_->click("daten_aendern"); }
    // What the panel shows, list by list.
    QStringList panel() {
        // Fields 4 and 9 are check boxes, field 7 is the eight relay boxes and field 14 is the
        // four aux lists, so only the other fields appear here as lists. Fields 15 and 16 have no
        // control and are checked only through the model after a take-over.
        QStringList shown;
        for (int f : {1, 2, 3, 5, 6, 8, 10, 11, 12, 13})
            shown << field(f)->currentText();
        for (const char* box : {"kontakt", "Sprachalarm"})
            shown << QString::number(ui_->control<QCheckBox>(box)->isChecked());
        for (int k = 1; k <= 8; ++k)
            shown << QString::number(relay(k)->isChecked());
        for (int bus = 0; bus < 4; ++bus)
            shown << ui_->control(QStringLiteral("AUX_wahl_%1").arg(bus))->currentText();
        shown << ui_->control<QLineEdit>("txt_bez")->text();
        return shown;
    }

private slots:
    void init() {
        start(demoInstallation());
        open();
    }
    void cleanup() { finish(); }

    void macroMenuOpensTheWindowOnTheModel() {
        MainWindow main(noSerialPort());
        main.model().makrodaten(3, 1) = 7;
        // seen collects object name, title and grid cell (3, 1), which shows field 1 of macro 3,
        // so one compare after the modal closes checks all three.
        QString seen;
        openFromMenu(main, "oeffne_makros", [&](QWidget& modal) {
            auto* macros = modal.findChild<GridTable*>("grid_makro");
            seen = modal.objectName() + ":" + modal.windowTitle() + ":" + macros->text(3, 1);
            // Index 2 is macro 3. Index 33 of field 2's list stands for the value 33 that the
            // model holds afterwards.
            modal.findChild<CodeList*>("ma_nr")->choose(2);
            modal.findChild<CodeList*>("mak_daten_2")->choose(33);
            modal.findChild<QPushButton*>("daten_aendern")->click();
            modal.close();
        });
        QCOMPARE(seen, QStringLiteral("Makros:Makros:7"));
        QCOMPARE(main.model().makrodaten(3, 2), 33);
    }

    void gridShowsDefinedMacrosOnly() {
        // 256 rows are the heading row plus macros 1 to 255, each macro on the row of its own
        // number.
        QCOMPARE(grid()->rowCount(), 256);
        QCOMPARE(grid()->columnCount(), 15);
        QCOMPARE(grid()->text(0, 3), QStringLiteral("S/T/A-Nr."));
        QCOMPARE(grid()->text(0, 14), QStringLiteral("Bezeichnung"));
        // Macro 2 of the demo: action 1, relays 1 and 3, label "Alarm".
        QVERIFY(grid()->isRowShown(2));
        QCOMPARE(grid()->text(2, 0), QStringLiteral("2"));
        // Column 7 shows field 7 as a plain number: relays 1 and 3 are bits 0 and 2, and 1 + 4 =
        // 5.
        QCOMPARE(grid()->text(2, 7), QStringLiteral("5"));
        QCOMPARE(grid()->text(2, 14), QStringLiteral("Alarm"));
        // Macro 11 of the demo has action 0, so its row is hidden.
        QVERIFY(!grid()->isRowShown(11));
        QCOMPARE(ui_->control("ma_nr")->count(), 255);
        // The action list holds 15 entries, and item 14 carries code 14 in its text.
        QCOMPARE(field(1)->count(), 15);
        QCOMPARE(field(1)->itemText(14), QStringLiteral("14-Lautstärke Zone -"));
        QCOMPARE(field(5)->itemText(0), QStringLiteral("Durchläufe"));
        QCOMPARE(field(8)->itemText(0), QStringLiteral("Signaldauer"));
        QCOMPARE(field(10)->itemText(0), QStringLiteral("keins"));
        QCOMPARE(field(10)->itemText(3), QStringLiteral("Räumung"));
    }

    void unchangedTakeOverKeepsAllSixteenFields_data() {
        QTest::addColumn<Fields>("fields");
        // Field 7 is 0x85, ticking relays 1, 3 and 8, and field 14 is 198. Fields 15 and 16 hold
        // values no control shows, so any field rebuilt from the panel alone would differ here.
        QTest::newRow("signal, contact ticked, aux, fields 15 and 16")
            << Fields{1, 90, 2, 0, 30, 3, 0x85, 12, 1, 3, 4, 1, 72, 198, 17, 99};
        QTest::newRow("relays, contact clear") << Fields{3, 20, 0, 1, 0, 0, 0x02, 10, 0, 0, 3, 1, 0, 0, 0, 0};
        QTest::newRow("group target") << Fields{5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 50, 0, 0x1B, 0, 0};
        // Type 1 (zones) with field 12 at 255, the last entry of the zone list.
        QTest::newRow("zone 255") << Fields{9, 7, 0, 0, 0, 0, 0, 0, 0, 255, 1, 255, 0, 0, 0, 0};
        // Action 10 lists macros, and field 3 at 255 is the top of that list.
        QTest::newRow("macro priority") << Fields{10, 99, 255, 1, 0, 0, 0, 0, 0, 5, 3, 1, 0, 0, 0, 0};
        // Values no list can show: a volume of 50 with a zone action, audio zone 20, an unknown type.
        QTest::newRow("outside the lists") << Fields{12, 0, 20, 1, 0, 0, 0, 0, 0, 0, 9, 7, 50, 0, 0, 0};
        QTest::newRow("unknown action") << Fields{20, 0, 3, 1, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0, 0};
        // A macro file may hold any byte in field 4; the unit may send one in field 9.
        QTest::newRow("contact and voice alarm neither 0 nor 1")
            << Fields{1, 90, 2, 2, 30, 3, 0, 12, 255, 3, 4, 1, 72, 0, 0, 0};
    }

    void unchangedTakeOverKeepsAllSixteenFields() {
        QFETCH(Fields, fields);
        // The macro is written before open() so that grid and lists are built from it. The label
        // is read raw so it can be compared byte for byte later.
        setMacro(model_, 7, fields);
        const QString label = model_.bez_makro(7);
        open();
        choose(7);
        // Choosing by number and clicking grid row 7 must fill the panel alike. choose(1) moves
        // away first, so the click has to reload every control.
        const QStringList byNumber = panel();
        choose(1);
        clickCell(*grid(), 7, 0);
        QCOMPARE(ui_->control("ma_nr")->currentText(), QStringLiteral("7"));
        QCOMPARE(panel(), byNumber);
        takeOver();
        // All 16 fields must come back as written, including those the lists cannot show.
        QCOMPARE(macro(model_, 7), fields);
        QCOMPARE(model_.bez_makro(7), label); // padding and all
        // A take-over that changes nothing must raise no message.
        QVERIFY(prompts_->messages.isEmpty());
    }

    void valuesOutsideTheListsShowAsQuestionEntries() {
        // Same macro as the "outside the lists" row: audio zone 20 in field 3, type 9 in field 11,
        // value 7 and volume 50.
        setMacro(model_, 7, {12, 0, 20, 1, 0, 0, 0, 0, 0, 0, 9, 7, 50, 0, 0, 0});
        open();
        choose(7);
        // A stored value missing from a list shows as the number followed by " ?", and a later
        // take-over keeps the number.
        QCOMPARE(field(3)->currentText(), QStringLiteral("20 ?"));
        QCOMPARE(field(11)->currentText(), QStringLiteral("9 ?"));
        QCOMPARE(field(12)->currentText(), QStringLiteral("7 ?"));
        QCOMPARE(field(13)->currentText(), QStringLiteral("50 ?"));
    }

    void flagBoxesShowTheirFieldAndAClickStoresTheOtherState_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("storedAfterAClick");
        // kontakt reads field 4 inverted: 0 ticks it ("an") and 1 clears it ("aus"). Voice alarm
        // reads field 9 directly. Any other byte shows the partial state ("teils"). A click moves
        // a partial tri-state box to ticked, which stores 0 for kontakt and 1 for voice alarm.
        QTest::newRow("contact 0 reacts to off too") << "kontakt" << 4 << 0 << "an" << 1;
        QTest::newRow("contact 1 does not") << "kontakt" << 4 << 1 << "aus" << 0;
        QTest::newRow("contact 2 is neither") << "kontakt" << 4 << 2 << "teils" << 0;
        QTest::newRow("voice alarm 1") << "Sprachalarm" << 9 << 1 << "an" << 0;
        QTest::newRow("voice alarm 0") << "Sprachalarm" << 9 << 0 << "aus" << 1;
        QTest::newRow("voice alarm 255 is neither") << "Sprachalarm" << 9 << 255 << "teils" << 1;
    }

    void flagBoxesShowTheirFieldAndAClickStoresTheOtherState() {
        QFETCH(QString, box);
        QFETCH(int, field);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, storedAfterAClick);
        // The flag is written into macro 2 before choosing it, so the box reads the new byte.
        model_.makrodaten(2, field) = static_cast<std::uint8_t>(stored);
        choose(2);
        QCOMPARE(ui_->shown({box}), QStringList{box + "=" + shown});
        ui_->control<QCheckBox>(box)->click();
        takeOver();
        QCOMPARE(model_.makrodaten(2, field), storedAfterAClick);
        QVERIFY(ui_->control<QLabel>("Label_Makros_4")->toolTip().contains(QStringLiteral("Eingang aus")));
    }

    void relaysAreTheBitsOfField7() {
        // Field 7 holds one bit per relay, with relay k on bit k - 1. The value 5 sets bits 0 and
        // 2, which ticks relays 1 and 3.
        model_.makrodaten(4, 7) = 5;
        choose(4);
        QList<bool> ticked;
        for (int k = 1; k <= 8; ++k)
            ticked << relay(k)->isChecked();
        QCOMPARE(ticked, (QList<bool>{true, false, true, false, false, false, false, false}));
        // Unticking 1 and 3 and ticking 2 and 8 leaves bits 1 and 7: 2 + 128 = 130.
        relay(1)->click();
        relay(3)->click();
        relay(2)->click();
        relay(8)->click();
        takeOver();
        QCOMPARE(model_.makrodaten(4, 7), 130);
    }

    void relaysInUseAreRedButStayTickable() {
        // Demo relay functions: relays 1, 2, 3, 5 and 8 have one, 4, 6 and 7 none.
        QVERIFY(!showsWarningColour(*relay(1)));
        // Before any macro is chosen relay 1 shows no warning colour. Choosing a macro marks the
        // relays used by the system data.
        choose(1);
        for (int k : {1, 2, 3, 5, 8}) {
            QVERIFY(showsWarningColour(*relay(k)));
            QCOMPARE(relay(k)->toolTip(), QStringLiteral("Relais in den Systemdaten benutzt."));
        }
        for (int k : {4, 6, 7}) {
            QVERIFY(!showsWarningColour(*relay(k)));
            QVERIFY(relay(k)->toolTip().isEmpty());
        }
        // The marked relay 2 can still be ticked. The result 2 shows that macro 1 had no relay bit
        // set before.
        QVERIFY(!relay(2)->isChecked());
        relay(2)->click();
        takeOver();
        QCOMPARE(model_.makrodaten(1, 7), 2);
    }

    void auxChoicesArePairsOfBits() {
        // 198 is binary 11 00 01 10. The expected texts match each two-bit pair plus one, with bus
        // 0 taking the top pair: 3 gives "4", 0 gives "1", 1 gives "2" and 2 gives "3".
        model_.makrodaten(7, 14) = 198;
        choose(7);
        QStringList shown;
        for (int bus = 0; bus < 4; ++bus)
            shown << ui_->control(QStringLiteral("AUX_wahl_%1").arg(bus))->currentText();
        QCOMPARE(shown, (QStringList{"4", "1", "2", "3"}));

        // Picking the same four texts on a zeroed field 14 must rebuild 198.
        model_.makrodaten(7, 14) = 0;
        choose(7);
        const QStringList picks = {"4", "1", "2", "3"};
        for (int bus = 0; bus < 4; ++bus)
            ui_->pick(QStringLiteral("AUX_wahl_%1").arg(bus), picks[bus]);
        takeOver();
        QCOMPARE(model_.makrodaten(7, 14), 198);
    }

    void actionSetsTheParameterList_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("fifth");
        QTest::addColumn<int>("volumeSteps");
        // Field 1 decides field 3's caption and list: signals have 99 entries, macros 255, texts
        // 10 and audio zones 16. The volume list in field 13 has one entry more than its steps, 72
        // in general and 40 for audio zones. Field 3 at 5 shows the fifth entry.
        QTest::newRow("0 signals") << 0 << "3. Signal Nr." << 99 << "Räumung englisch" << 72;
        QTest::newRow("1 signals") << 1 << "3. Signal-Nr." << 99 << "Räumung englisch" << 72;
        QTest::newRow("10 macros") << 10 << "3. Makro Nr." << 255 << "Relais Foyer" << 72;
        QTest::newRow("11 texts") << 11 << "3. Text Nr." << 10 << "Funktion 5" << 72;
        QTest::newRow("13 audio zones") << 13 << "3. Audiozone" << 16 << "5" << 40;
    }

    void actionSetsTheParameterList() {
        QFETCH(int, action);
        QFETCH(QString, caption);
        QFETCH(int, entries);
        QFETCH(QString, fifth);
        QFETCH(int, volumeSteps);
        model_.makrodaten(6, 1) = static_cast<std::uint8_t>(action);
        model_.makrodaten(6, 3) = 5;
        choose(6);
        QCOMPARE(ui_->control<QLabel>("Label_Makros_3")->text(), caption);
        QCOMPARE(field(3)->count(), entries);
        QCOMPARE(field(3)->currentText(), fifth);
        QCOMPARE(field(13)->count(), volumeSteps + 1);
    }

    void actionEnablesItsControls_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("enabled");
        // Each row lists exactly the panel controls enabled for its action. Fields 1 and 10 are
        // enabled for every action listed.
        const QStringList always = {"mak_daten_1", "mak_daten_10"};
        QTest::newRow("0") << 0 << always;
        QTest::newRow("1") << 1 << always + QStringList{"mak_daten_2",  "mak_daten_3", "kontakt",
                                                        "mak_daten_5",  "mak_daten_6", "Check1_4",
                                                        "mak_daten_8",  "Sprachalarm", "mak_daten_11",
                                                        "mak_daten_12", "mak_daten_13"};
        QTest::newRow("3") << 3 << always + QStringList{"mak_daten_2", "kontakt", "Check1_4", "mak_daten_8"};
        QTest::newRow("5") << 5
                           << always + QStringList{"kontakt", "mak_daten_11", "mak_daten_12", "AUX_wahl_2"};
        QTest::newRow("9") << 9
                           << always + QStringList{"mak_daten_2", "kontakt", "mak_daten_11", "mak_daten_12"};
        QTest::newRow("12") << 12 << always + QStringList{"mak_daten_3", "mak_daten_13"};
    }

    void actionEnablesItsControls() {
        QFETCH(int, action);
        QFETCH(QStringList, enabled);
        model_.makrodaten(6, 1) = static_cast<std::uint8_t>(action);
        model_.makrodaten(6, 11) = 1; // zones, so that the value list can be enabled
        choose(6);
        const QStringList panelControls = {"mak_daten_1",  "mak_daten_2",  "mak_daten_3",  "kontakt",
                                           "mak_daten_5",  "mak_daten_6",  "Check1_4",     "mak_daten_8",
                                           "Sprachalarm",  "mak_daten_10", "mak_daten_11", "mak_daten_12",
                                           "mak_daten_13", "AUX_wahl_2"};
        QStringList found;
        for (const QString& name : panelControls)
            if (ui_->control<QWidget>(name)->isEnabled())
                found << name;
        // Sorting both lists makes the compare ignore order.
        enabled.sort();
        found.sort();
        QCOMPARE(found, enabled);
    }

    void relayTypeSetsTheValueList_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // Field 11's type decides field 12's list: 255 zones or 50 groups. "-" and the two call
        // types have one entry. The stored value is position plus one: 254 gives 255, 2 gives 3
        // and 0 gives 1.
        QTest::newRow("zones 1..255") << "1-Bereich" << 255 << 254 << "Bereich 255" << 255;
        QTest::newRow("group 3") << "2-Gruppe" << 50 << 2 << "2. Obergeschoss" << 3;
        QTest::newRow("-") << "-" << 1 << 0 << "-" << 1;
        QTest::newRow("Sammelruf") << "4-Sammelruf" << 1 << 0 << "" << 1;
        QTest::newRow("Generalruf") << "5-Generalruf" << 1 << 0 << "" << 1;
    }

    void relayTypeSetsTheValueList() {
        QFETCH(QString, type);
        QFETCH(int, entries);
        QFETCH(int, position);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        choose(2); // action 1: type and value enabled
        ui_->pick("mak_daten_11", type);
        QCOMPARE(field(12)->count(), entries);
        // Picking a type resets field 12 to its first entry.
        QCOMPARE(field(12)->currentIndex(), 0);
        field(12)->choose(position);
        QCOMPARE(field(12)->currentText(), shown);
        takeOver();
        QCOMPARE(model_.makrodaten(2, 12), stored);
        // A list with a single entry stays disabled.
        QCOMPARE(field(12)->isEnabled(), entries > 1);
    }

    void labelIsTakenOverIntoTheListsToo() {
        // After take-over the new label appears in the model, in grid column 14 and as item 5 of
        // field 10's list.
        choose(5);
        ui_->control<QLineEdit>("txt_bez")->setText("Relais Halle");
        takeOver();
        QCOMPARE(model_.bez_makro(5), QStringLiteral("Relais Halle"));
        QCOMPARE(grid()->text(5, 14), QStringLiteral("Relais Halle"));
        QCOMPARE(field(10)->itemText(5), QStringLiteral("Relais Halle"));
    }

    void nothingHappensWithoutAChosenMacro() {
        // With no macro chosen, take-over and delete both leave the macro table equal to this
        // copy.
        const SystemModel before = model_;
        takeOver();
        ui_->click("ma_loeschen");
        QVERIFY(model_.makrodaten == before.makrodaten);
    }

    void deleteUndefinesTheMacroAndKeepsItsFields() {
        // Deleting sets only field 1 to 0, which hides the row. Fields 2 to 16 and the label stay
        // as they were.
        const Fields before = macro(model_, 3);
        const QString label = model_.bez_makro(3);
        choose(3);
        ui_->click("ma_loeschen");
        QVERIFY(!grid()->isRowShown(3));
        Fields expected = before;
        expected[0] = 0;
        QCOMPARE(macro(model_, 3), expected);
        QCOMPARE(model_.bez_makro(3), label);
        takeOver(); // the macro is no longer chosen
        QCOMPARE(macro(model_, 3), expected);
        // Choosing macro 3 again shows action "0-keine" while field 2 still holds its demo value
        // 95.
        choose(3);
        QCOMPARE(field(1)->currentText(), QStringLiteral("0-keine"));
        QCOMPARE(field(2)->currentText(), QStringLiteral("95"));
    }

    void clearAllHidesEveryRowAndKeepsTheLabels() {
        // "Alle Löschen" zeroes all 16 fields of macros 1 to 255 and hides every row without
        // asking a question. Labels stay; shownLabel is applied to the stored label before
        // comparing.
        ui_->click("bt_zuruecksetzen");
        for (int m = 1; m <= 255; ++m) {
            QVERIFY(!grid()->isRowShown(m));
            QCOMPARE(macro(model_, m), Fields(kFields, 0));
        }
        QCOMPARE(shownLabel(model_.bez_makro(2)), QStringLiteral("Alarm"));
        QVERIFY(prompts_->questions.isEmpty());
    }

    // The panel shows the macro as the table holds it after a file read or "Alle Löschen": a take-over
    // without an edit keeps what was just read or cleared.
    void panelFollowsTheTableAfterAFileReadOrAClear_data() {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<Fields>("expected"); // macro 3 afterwards
        // The read replaces fields 1 to 4 of demo macro 3 with the file's 7, 15, 0 and 1, and
        // fields 5 to 16 keep their demo values.
        Fields read = macro(demoInstallation(), 3);
        read[0] = 7;
        read[1] = 15;
        read[2] = 0;
        read[3] = 1;
        QTest::newRow("lade aus Datei") << true << read;
        QTest::newRow("Alle Löschen") << false << Fields(kFields, 0);
    }

    void panelFollowsTheTableAfterAFileReadOrAClear() {
        QFETCH(bool, fromFile);
        QFETCH(Fields, expected);
        QTemporaryDir folder;
        // Macro 3 is chosen before the read or clear, so the panel must refresh from the table
        // without a new choice.
        choose(3);
        if (fromFile) {
            const QString path = folder.filePath("neu.makro");
            QByteArray text;
            // One line per macro from 1 to 250, each holding the number and fields 1 to 4. The
            // line for macro 3 has the doubled spaces and trailing blank of a saved file, while
            // the other lines use single spaces.
            for (int m = 1; m <= 250; ++m)
                text += m == 3 ? " 3  7  15  0  1 \r\n" : QByteArray::number(m) + " 0 0 0 0\r\n";
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
            file.close();
            // The recorded prompts hand this path to the open dialog.
            prompts_->nextFileName = path;
            editor_->findChild<QAction*>("Action_Makros_datei_waehlen")->trigger();
        } else {
            ui_->click("bt_zuruecksetzen");
        }
        QCOMPARE(macro(model_, 3), expected);
        // The still-chosen macro 3 now shows the read action 7.
        QCOMPARE(field(1)->currentText(), fromFile ? QStringLiteral("7-Sprachalarm ein/aus") : "0-keine");
        takeOver();
        QCOMPARE(macro(model_, 3), expected);
        QVERIFY(prompts_->messages.isEmpty());
    }

    // A macro of another action shown first, then this one: taking it over unchanged leaves the whole
    // model as it was, the packed image and every label included.
    void unchangedTakeOverAfterAnotherActionKeepsTheModel_data() {
        QTest::addColumn<int>("shownFirst");
        QTest::addColumn<int>("taken");
        // Each row gives the macro shown first and the macro then taken over unchanged.
        QTest::newRow("signal after zone volume") << 8 << 2;
        QTest::newRow("relays after signal") << 3 << 5;
        QTest::newRow("PGS group after texts") << 10 << 7;
        QTest::newRow("texts after PGS group") << 7 << 10;
        QTest::newRow("undefined after signal") << 1 << 40;
    }

    void unchangedTakeOverAfterAnotherActionKeepsTheModel() {
        QFETCH(int, shownFirst);
        QFETCH(int, taken);
        const SystemModel before = model_;
        choose(shownFirst);
        choose(taken);
        takeOver();
        // Packing runs so that the packed image is part of the comparison, and differingParts must
        // then find no part changed against the copy.
        QVERIFY(!tabellen_packen(model_));
        QCOMPARE(differingParts(model_, before), 0u);
        QVERIFY(prompts_->messages.isEmpty());
    }

    void fileOfMacro2AloneHas250Lines() {
        QTemporaryDir folder;
        model_.programmpfad = folder.path();
        // Clearing first leaves macro 2 as the only defined macro.
        ui_->click("bt_zuruecksetzen");
        choose(2);
        ui_->pick("mak_daten_1", "1-Signal ein/aus");
        ui_->pick("mak_daten_2", "90");
        ui_->pick("mak_daten_3", "Alarmton DIN");
        // An unticked contact box stores 1 in field 4.
        ui_->control<QCheckBox>("kontakt")->setChecked(false);
        takeOver();
        const QString path = folder.filePath("anlage.makro");
        prompts_->nextFileName = path;
        editor_->findChild<QAction*>("Action_Makros_datei_speichern")->trigger();
        // The save dialog received the title, the program folder as start directory and the
        // filter.
        QCOMPARE(prompts_->dialogs.value(0),
                 (QStringList{"Korvanta", folder.path(), QStringLiteral("Makros (*.makro)")}));
        QCOMPARE(ui_->control<QLabel>("Label_Makros_Datei")->text(), path);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lines end in "\r\n", so splitting at '\n' gives the 250 macro lines plus an empty tail.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 251);
        // Number and fields 1 to 4 with doubled spaces: action 1, field 2 at 90, "Alarmton DIN" as
        // 2 and the contact as 1.
        QCOMPARE(lines[1], QByteArray(" 2  1  90  2  1 \r"));
        QCOMPARE(lines[0], QByteArray(" 1  0  0  0  0 \r"));
        QCOMPARE(lines[249], QByteArray(" 250  0  0  0  0 \r"));
    }

    void fileReadTakesOverFieldsOneToFour() {
        QTemporaryDir folder;
        const QString path = folder.filePath("alt.makro");
        QByteArray text;
        for (int m = 1; m <= 250; ++m)
            text += m == 12 ? " 12  8  3  0  1 \r\n" : QByteArray::number(m) + " 0 0 0 0\r\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        file.close();
        // Only fields 1 to 4 come from the file. Macro 12 gets action 8, and macro 2 is hidden
        // because its line sets action 0.
        const Fields before = macro(model_, 12);
        prompts_->nextFileName = path;
        editor_->findChild<QAction*>("Action_Makros_datei_waehlen")->trigger();
        QVERIFY(prompts_->messages.isEmpty());
        QVERIFY(grid()->isRowShown(12));
        QVERIFY(!grid()->isRowShown(2));
        QCOMPARE(grid()->text(12, 1), QStringLiteral("8"));
        QCOMPARE(macro(model_, 12).mid(4), before.mid(4));
        QCOMPARE(ui_->control<QLabel>("Label_Makros_Datei")->text(), path);

        // A file cut short is refused whole, with its line.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(" 1  5  0  0  0 \r\n");
        file.close();
        const SystemModel loaded = model_;
        editor_->findChild<QAction*>("Action_Makros_datei_waehlen")->trigger();
        QCOMPARE(prompts_->messages.size(), 1);
        QVERIFY(prompts_->messages[0].contains(QStringLiteral("Zeile 2")));
        QCOMPARE(differingParts(model_, loaded), 0u);

        // A cancelled dialog does nothing.
        prompts_->nextFileName.clear();
        // An empty file name stands for a cancelled dialog: no read and no new message.
        editor_->findChild<QAction*>("Action_Makros_datei_waehlen")->trigger();
        QCOMPARE(prompts_->messages.size(), 1);
    }

    void fileButtonsAreHiddenButInTheMenu() {
        // Both file buttons are hidden, and the two menu actions carry the file commands instead.
        QVERIFY(ui_->control<QPushButton>("datei_waehlen")->isHidden());
        QVERIFY(ui_->control<QPushButton>("datei_speichern")->isHidden());
        QCOMPARE(editor_->findChild<QAction*>("Action_Makros_datei_waehlen")->text(),
                 QStringLiteral("lade aus Datei"));
        QCOMPARE(editor_->findChild<QAction*>("Action_Makros_datei_speichern")->text(),
                 QStringLiteral("speicher in Datei"));
    }
};

QTEST_MAIN(MacroEditorTest)
#include "macro_editor_test.moc"

/*
 * Drives the switching time window and checks the schedule table it edits: 256 entries of hour,
 * minute, weekday bits and macro number, where hour 255 marks a free entry. The window shows used
 * entries sorted by time from grid row 1 and also stores that order in the model, so an entry's
 * number can change after a take-over. New entries start with "bt_neu", edits start with a grid
 * click, and "daten_aendern" takes the panel over into the entry. Further tests cover the schedule
 * text file, its refusal of short files and the spreadsheet export.
 */
#include "app/main_window.h"
#include "core/files/switching_time_file.h"
#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "editors/schedules/switching_time_editor.h"
#include "support/demo_images.h"
#include "support/grid_pointer.h"
#include "support/menu_window.h"
#include "support/model_parts.h"
#include "support/recording_prompts.h"
#include "support/window_fixture.h"
#include "support/xlsx_cells.h"
#include "ui/code_list.h"
#include "ui/grid_table.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Schedule entries are numbered 1 to 256.
constexpr int kEntries = 256;

struct Entry {
    int hour;
    int minute;
    int weekdays;
    int macro;
};

// Each field is cast to a byte, so hour 255 is written as the free mark.
void put(SystemModel& model, int e, const Entry& entry) {
    model.gongzeiten(e, 1) = static_cast<std::uint8_t>(entry.hour);
    model.gongzeiten(e, 2) = static_cast<std::uint8_t>(entry.minute);
    model.gongzeiten(e, 3) = static_cast<std::uint8_t>(entry.weekdays);
    model.gongzeiten(e, 4) = static_cast<std::uint8_t>(entry.macro);
}

// Plain decimals without padding, so 12:00 with no days and macro 3 reads "12:0 0 3".
QString entry(const SystemModel& model, int e) {
    return QStringLiteral("%1:%2 %3 %4")
        .arg(model.gongzeiten(e, 1))
        .arg(model.gongzeiten(e, 2))
        .arg(model.gongzeiten(e, 3))
        .arg(model.gongzeiten(e, 4));
}

// Marks every entry free: hour 255 and zeros elsewhere.
void clear(SystemModel& model) {
    for (int e = 1; e <= kEntries; ++e)
        put(model, e, {255, 0, 0, 0});
}
} // namespace

class SwitchingTimeEditorTest : public QObject, WindowFixture<SwitchingTimeEditor> {
    Q_OBJECT

    void open() {
        // Reopening after a direct model edit rebuilds grid and lists from the edited table.
        WindowFixture::open();
        QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
    }
    // Box k is weekday k counted from Monday and maps to bit k - 1 of field 3.
    QCheckBox* day(int k) { return ui_->control<QCheckBox>(QStringLiteral("Check1_%1").arg(k)); }
    GridTable* grid() { return ui_->control<GridTable>("grid_gong"); }
    // Creates an entry at the lowest free place and sets hour, minute and macro by their texts. No
    // day is ticked, so field 3 stays 0.
    void enter(const QString& hour, const QString& minute, const QString& macro) {
        ui_->click("bt_neu");
        ui_->pick("gzdaten_1", hour);
        ui_->pick("gzdaten_2", minute);
        ui_->pick("gzdaten_4", macro);
        ui_->click("daten_aendern");
    }
    // Texts from column 1 on: hour, minute, seven day flags and the macro name.
    QString gridRow(int row) { return rowTexts(*grid(), row, 1).join(' '); }
    // The hour list is enabled only while an entry is being edited.
    bool editing() { return ui_->control("gzdaten_1")->isEnabled(); }

private slots:
    void init() {
        start(demoInstallation());
        open();
    }
    void cleanup() { finish(); }

    void scheduleMenuOpensTheWindowSorted() {
        MainWindow main(noSerialPort());
        clear(main.model());
        // Entries 5 (9:00) and 9 (6:45) appear as rows 1 and 2 in time order. Afterwards the model
        // holds 6:45 as entry 1, so opening sorted the stored table too.
        put(main.model(), 5, {9, 0, 1, 1});
        put(main.model(), 9, {6, 45, 2, 2});
        QString seen;
        openFromMenu(main, "schaltzeiten_bearbeiten", [&](QWidget& modal) {
            auto* shown = modal.findChild<GridTable*>("grid_gong");
            seen = modal.objectName() + ":" + modal.windowTitle() + ":" + shown->text(1, 1) + ":" +
                   shown->text(2, 1);
            modal.close();
        });
        QCOMPARE(seen, QStringLiteral("Gong_Schaltzeiten:Gong und Schaltzeiten:6:9"));
        QCOMPARE(entry(main.model(), 1), QStringLiteral("6:45 2 2"));
    }

    void listsAndGridAtLoad() {
        // Hours 0 to 23 plus "keine".
        QCOMPARE(ui_->control("gzdaten_1")->count(), 25);
        QCOMPARE(ui_->control("gzdaten_1")->itemText(24), QStringLiteral("keine"));
        QCOMPARE(ui_->control("gzdaten_2")->count(), 60);
        QCOMPARE(ui_->control("gzdaten_4")->count(), 255);
        // The macro list starts at macro 1, so item 3 "Pausengong" is macro 4.
        QCOMPARE(ui_->control("gzdaten_4")->itemText(3), QStringLiteral("Pausengong"));
        QVERIFY(!editing());
        QVERIFY(!day(7)->isEnabled());
        // One heading row plus one row per entry.
        QCOMPARE(grid()->rowCount(), 257);
        QCOMPARE(grid()->text(0, 0), QStringLiteral("Einträge"));
        QCOMPARE(grid()->text(0, 10), QStringLiteral("Makro"));
        QCOMPARE(grid()->font().pointSize(), 10);
        // The demo schedule: 07:30 on workdays starts "Pausengong", eight entries in all.
        QCOMPARE(gridRow(1), QStringLiteral("7 30 1 1 1 1 1 0 0 Pausengong"));
        QVERIFY(grid()->isRowShown(8));
        QVERIFY(!grid()->isRowShown(9));
    }

    void entriesAreShownInTimeOrder() {
        // After clearing, three entries typed out of time order end up as entries 1 to 3 sorted by
        // time. Gong, Alarm and Räumung are macros 1, 2 and 3.
        ui_->click("bt_alle_loeschen");
        enter("8", "15", "Gong");
        QVERIFY(!editing());
        enter("7", "30", "Alarm");
        enter("12", "0", "Räumung");
        QCOMPARE(entry(model_, 1), QStringLiteral("7:30 0 2"));
        QCOMPARE(entry(model_, 2), QStringLiteral("8:15 0 1"));
        QCOMPARE(entry(model_, 3), QStringLiteral("12:0 0 3"));
        QCOMPARE(gridRow(3), QStringLiteral("12 0 0 0 0 0 0 0 0 Räumung"));
        for (int row = 4; row <= kEntries; ++row)
            QVERIFY(!grid()->isRowShown(row));
    }

    void equalTimesKeepTheirOrder() {
        clear(model_);
        // The 6:00 entry (macro 9) moves ahead, while the three 12:00 entries keep their stored
        // order: macros 3, 1 and 2.
        put(model_, 1, {12, 0, 0, 3});
        put(model_, 2, {12, 0, 0, 1});
        put(model_, 3, {6, 0, 0, 9});
        put(model_, 4, {12, 0, 0, 2});
        open();
        QCOMPARE(grid()->text(1, 10), QStringLiteral("Schaltzeiten aus"));
        QCOMPARE(grid()->text(2, 10), QStringLiteral("Räumung"));
        QCOMPARE(grid()->text(3, 10), QStringLiteral("Gong"));
        QCOMPARE(grid()->text(4, 10), QStringLiteral("Alarm"));
    }

    void newEntryTakesTheLowestFreePlace_data() {
        QTest::addColumn<int>("used");
        QTest::newRow("255 used") << 255;
        QTest::newRow("all 256 used") << 256;
    }

    void newEntryTakesTheLowestFreePlace() {
        QFETCH(int, used);
        clear(model_);
        // Entry e gets hour e / 60 and minute e % 60, so all times differ, e.g. entry 75 at 1:15.
        for (int e = 1; e <= used; ++e)
            put(model_, e, {e / 60, e % 60, 1, 1});
        open();
        const SystemModel before = model_;
        ui_->click("bt_neu");
        // With every place used, "bt_neu" only reports that no place is free, and a later
        // take-over writes nothing.
        if (used == kEntries) {
            QCOMPARE(prompts_->messages, QStringList{"Kein freie Platz vorhanden."});
            QVERIFY(!editing());
            ui_->click("daten_aendern");
            QVERIFY(model_.gongzeiten == before.gongzeiten);
            return;
        }
        QVERIFY(prompts_->messages.isEmpty());
        QVERIFY(editing());
        QCOMPARE(ui_->control("gzdaten_1")->currentText(), QStringLiteral("0"));
        QCOMPARE(ui_->control("gzdaten_2")->currentText(), QStringLiteral("0"));
        QCOMPARE(ui_->control("gzdaten_4")->currentText(), QStringLiteral("Gong"));
        ui_->pick("gzdaten_1", "23");
        ui_->click("daten_aendern");
        // With 255 places used, entry 256 is the lowest free one, and 23:00 sorts last, so it
        // stays there.
        QCOMPARE(entry(model_, 256), QStringLiteral("23:0 0 1"));
    }

    void weekdaysAreBitsOfField3() {
        clickCell(*grid(), 2, 0); // the demo's Saturday gong at 08:00
        QVERIFY(editing());
        QVERIFY(day(6)->isChecked());
        // Unticking Saturday (bit 5) and ticking Monday, Wednesday and Sunday leaves bits 0, 2 and
        // 6: 1 + 4 + 64 = 69.
        day(6)->click();
        for (int k : {1, 3, 7})
            day(k)->click();
        ui_->click("daten_aendern");
        const int e = 2;
        QCOMPARE(model_.gongzeiten(e, 3), 69);
        QCOMPARE(gridRow(e), QStringLiteral("8 0 1 0 1 0 0 0 1 Gong"));
    }

    // Bit 7 of the weekdays stands for no day: whatever a file or the unit put there stays.
    void weekdayBitSevenIsKept() {
        // 0xA0 is 160, that is bit 7 (128) plus Saturday (32). An unchanged take-over keeps 160,
        // and ticking Monday adds 1 to give 161.
        put(model_, 2, {8, 0, 0xA0, 1});
        open();
        clickCell(*grid(), 2, 0);
        ui_->click("daten_aendern");
        QCOMPARE(entry(model_, 2), QStringLiteral("8:0 160 1"));
        clickCell(*grid(), 2, 0);
        day(1)->click();
        ui_->click("daten_aendern");
        QCOMPARE(entry(model_, 2), QStringLiteral("8:0 161 1"));
    }

    void weekdaysButtonTogglesMondayToFriday() {
        ui_->click("bt_neu");
        // With Monday and Saturday ticked, the button flips each box from Monday to Friday. Monday
        // clears, Tuesday to Friday become ticked, and the weekend boxes stay as they were.
        day(1)->setChecked(true);
        day(6)->setChecked(true);
        ui_->click("WTage");
        QList<bool> ticked;
        for (int k = 1; k <= 7; ++k)
            ticked << day(k)->isChecked();
        QCOMPARE(ticked, (QList<bool>{false, true, true, true, true, true, false}));
    }

    void entryWithoutMacroWaitsForOne() {
        // Macro 0 leaves the macro cell empty and the macro list unselected.
        put(model_, 2, {8, 0, 0x20, 0});
        open();
        QCOMPARE(grid()->text(2, 10), QString());
        clickCell(*grid(), 2, 0);
        QCOMPARE(ui_->control("gzdaten_4")->currentIndex(), -1);
        ui_->pick("gzdaten_1", "9");
        ui_->click("daten_aendern");
        // Take-over is refused with this message: the entry stays unchanged and editing goes on.
        // Once a macro is picked, hour 9 and macro 2 are stored with weekdays 32.
        QCOMPARE(prompts_->messages, QStringList{"Kein Eintrag ausgewählt!"});
        QCOMPARE(entry(model_, 2), QStringLiteral("8:0 32 0"));
        QVERIFY(editing());
        ui_->pick("gzdaten_4", "Alarm");
        ui_->click("daten_aendern");
        QCOMPARE(entry(model_, 2), QStringLiteral("9:0 32 2"));
    }

    void hourKeineIsNoNumber() {
        clickCell(*grid(), 1, 0);
        // "keine" is no hour number. Take-over stops with error message 13, and entry 1 then reads
        // hour 7 and minute 35.
        ui_->pick("gzdaten_1", "keine");
        ui_->pick("gzdaten_2", "35");
        ui_->click("daten_aendern");
        QCOMPARE(prompts_->messages, QStringList{"Daten ändern - Fehler Nr.: 13"});
        QCOMPARE(entry(model_, 1), QStringLiteral("7:35 31 4"));
    }

    // An entry of other days and another macro shown first, then this one: taking it over unchanged
    // leaves the whole model as it was, the packed image and every label too.
    void unchangedTakeOverAfterAnotherEntryKeepsTheModel_data() {
        QTest::addColumn<int>("shownFirst");
        QTest::addColumn<int>("taken");
        QTest::newRow("every day after Saturday") << 2 << 8;
        QTest::newRow("Saturday after every day") << 8 << 2;
        QTest::newRow("workdays after Saturday") << 2 << 5;
    }

    void unchangedTakeOverAfterAnotherEntryKeepsTheModel() {
        QFETCH(int, shownFirst);
        QFETCH(int, taken);
        const SystemModel before = model_;
        // Rows 2, 5 and 8 are the demo's Saturday, workday and every-day entries. Showing one
        // entry first must carry none of its days or its macro into the entry taken over.
        clickCell(*grid(), shownFirst, 0);
        clickCell(*grid(), taken, 0);
        ui_->click("daten_aendern");
        QVERIFY(!tabellen_packen(model_));
        QCOMPARE(differingParts(model_, before), 0u);
        QVERIFY(prompts_->messages.isEmpty());
    }

    void takeOverAndDeleteNeedAnEntry() {
        const SystemModel before = model_;
        // With no entry selected, take-over and delete change nothing and raise no message.
        ui_->click("daten_aendern");
        ui_->click("br_loeschen");
        QVERIFY(prompts_->messages.isEmpty());
        // After a take-over the entry has moved in the sorted table: nothing acts on its old number.
        clickCell(*grid(), 1, 0);
        ui_->pick("gzdaten_1", "23");
        ui_->click("daten_aendern");
        // 23:30 sorts last among the eight used entries, so the former entry 1 becomes entry 8 and
        // the Saturday 8:00 entry moves to entry 1.
        QCOMPARE(entry(model_, 8), QStringLiteral("23:30 31 4"));
        ui_->click("daten_aendern");
        ui_->click("br_loeschen");
        QCOMPARE(entry(model_, 1), QStringLiteral("8:0 32 1"));
        QCOMPARE(entry(model_, 8), QStringLiteral("23:30 31 4"));
        QVERIFY(prompts_->messages.isEmpty());
        QVERIFY(!(model_.gongzeiten == before.gongzeiten));
    }

    void deleteFreesTheEntry() {
        clickCell(*grid(), 3, 0);
        // Deleting closes the gap: rows 1 to 7 remain, entry 8 becomes free and the 10:00 entry
        // moves up to row 3.
        ui_->click("br_loeschen");
        QVERIFY(!editing());
        QVERIFY(!grid()->isRowShown(8));
        QCOMPARE(entry(model_, 8), QStringLiteral("255:0 0 0"));
        QCOMPARE(gridRow(3), QStringLiteral("10 0 1 1 1 1 1 0 0 Pausengong"));
    }

    void scheduleFileRoundTrip() {
        QTemporaryDir folder;
        model_.programmpfad = folder.path();
        const QString path = folder.filePath("woche.gong");
        const SystemModel before = model_;
        prompts_->nextFileName = path;
        // Saving records the dialog's title, start folder and filter. The file read after clearing
        // must restore the table exactly.
        ui_->trigger("Action_Gong_Schaltzeiten_speicher");
        QCOMPARE(prompts_->dialogs.value(0), (QStringList{"Korvanta", folder.path(), "Zeiten (*.gong)"}));
        QCOMPARE(ui_->control<QLabel>("Label_Gong_Schaltzeiten_Datei")->text(), path);

        ui_->click("bt_alle_loeschen");
        QVERIFY(!grid()->isRowShown(1));
        ui_->click("datei_waehlen");
        QVERIFY(prompts_->messages.isEmpty());
        QVERIFY(model_.gongzeiten == before.gongzeiten);
        QVERIFY(grid()->isRowShown(8));

        // A file cut short is refused whole, with its line.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.mid(0, 128).join('\n') + '\n');
        file.close();
        ui_->click("bt_alle_loeschen");
        const SystemModel cleared = model_;
        ui_->trigger("Action_Gong_Schaltzeiten_oeffnen");
        QCOMPARE(prompts_->messages.size(), 1);
        QVERIFY(prompts_->messages[0].contains(QStringLiteral("Zeile 129")));
        QCOMPARE(differingParts(model_, cleared), 0u);
    }

    void clearedScheduleFileHas256FreeLines() {
        QTemporaryDir folder;
        const QString path = folder.filePath("leer.gong");
        ui_->click("bt_alle_loeschen");
        prompts_->nextFileName = path;
        ui_->click("datei_speichern");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Every free entry is saved as " e  255  0  0  0 " with "\r\n". Splitting at '\n' adds one
        // empty tail, giving 257 pieces.
        QCOMPARE(lines.size(), kEntries + 1);
        for (int e = 1; e <= kEntries; ++e)
            QCOMPARE(lines[e - 1], " " + QByteArray::number(e) + "  255  0  0  0 \r");
    }

    void exportWritesTheUsedEntries() {
        QTemporaryDir folder;
        model_.programmpfad = folder.path();
        // 0x41 is 65: Monday (1) plus Sunday (64), with no macro.
        put(model_, 2, {8, 0, 0x41, 0});
        open();
        ui_->click("xls_schreiben");
        QVERIFY(prompts_->messages.isEmpty());
        QFile file(folder.filePath("tt.xlsx"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QMap<QString, QString> cells = xlsx_cells::firstSheet(file.readAll());
        file.close();
        const QStringList headings = {"Eintrag", "Stunde", "Minute", "Mo", "Di",   "Mi",
                                      "Do",      "Fr",     "Sa",     "So", "Makro"};
        for (int column = 0; column < headings.size(); ++column)
            QCOMPARE(cells.value(QChar('A' + column) + QStringLiteral("1")), headings[column]);
        // The export writes one row per used entry in grid order, starting at row 2. Day flags run
        // as 0 or 1 from column D (Monday) to J (Sunday), so G2 is Thursday and I2 is Saturday of
        // demo entry 1.
        QCOMPARE(cells.value("A2"), QStringLiteral("1"));
        QCOMPARE(cells.value("B2"), QStringLiteral("7"));
        QCOMPARE(cells.value("C2"), QStringLiteral("30"));
        QCOMPARE(cells.value("G2"), QStringLiteral("1"));
        QCOMPARE(cells.value("I2"), QStringLiteral("0"));
        QCOMPARE(cells.value("K2"), QStringLiteral("Pausengong"));
        QCOMPARE(cells.value("D3"), QStringLiteral("1")); // Monday and Sunday
        QCOMPARE(cells.value("E3"), QStringLiteral("0"));
        QCOMPARE(cells.value("J3"), QStringLiteral("1"));
        QVERIFY(!cells.contains("K3")); // no macro
        // Eight used entries fill rows 2 to 9.
        QCOMPARE(cells.value("A9"), QStringLiteral("8"));
        QCOMPARE(cells.value("K9"), QStringLiteral("Schaltzeiten aus"));
        QVERIFY(!cells.contains("A10"));

        // The next export replaces the file.
        ui_->click("bt_alle_loeschen");
        ui_->click("xls_schreiben");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QMap<QString, QString> emptied = xlsx_cells::firstSheet(file.readAll());
        QCOMPARE(emptied.value("A1"), QStringLiteral("Eintrag"));
        QVERIFY(!emptied.contains("A2"));
    }

    void failedExportSaysWhy() {
        QTemporaryDir folder;
        // A program folder that does not exist makes the export fail with one message naming the
        // file and the reason.
        model_.programmpfad = folder.filePath("fehlt");
        ui_->click("xls_schreiben");
        QCOMPARE(prompts_->messages.size(), 1);
        QVERIFY(prompts_->messages[0].contains(QStringLiteral("tt.xlsx")));
        QVERIFY(prompts_->messages[0].contains(QStringLiteral("Der Ordner ist nicht vorhanden.")));
    }
};

QTEST_MAIN(SwitchingTimeEditorTest)
#include "switching_time_editor_test.moc"

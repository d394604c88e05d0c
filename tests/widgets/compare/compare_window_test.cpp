/*
 * Drives the compare window in three ways: through the main window's menu, through the backups
 * window, and through a direct showComparison call. Each run compares the demo installation with
 * an image that differs only in a few chosen bytes. RecordingPrompts supplies the next file name,
 * and the modal window is inspected from a callback that runs while it is open, so every check
 * happens before its exec returns. Rows, headings, counts and CSV lines are compared as text. Each
 * scenario ends by checking that the main window's model still equals the copy taken before it.
 */
#include "app/compare/comparison.h"
#include "app/safety_net.h"
#include "core/files/config_file.h"
#include "core/files/whole_file.h"
#include "core/model/labels.h"
#include "core/safety/backups.h"
#include "support/demo_images.h"
#include "support/editor_driver.h"
#include "support/menu_window.h"
#include "support/recording_prompts.h"
#include "ui/code_list.h"
#include "ui/text_row_list.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The compare window on the demo installation against a copy with a few fields changed: what it lists
// and how (grouped, each side headed by its source), its window choice, its CSV, where a double click
// leads, and that none of it changes the current data.
namespace {
// Start bytes of the fields the first test changes. The expected rows read 34544 + 128 = 34672 as
// Unit 3's Typ, 34544 + 256 = 34800 as Unit 5's Typ, and 43792 + 64 = 43856 as Makro 5's 1.
// Aktion.
constexpr int kUnit3 = 34544 + 64 * 2;
constexpr int kUnit5 = 34544 + 64 * 4;
constexpr int kMacro5 = 43792 + 16 * 4;
// Object name of the menu action that opens a comparison with a chosen file; the file tests
// trigger it through openFromMenu.
const QString kCompareItem = QStringLiteral("Action_Sonvero_Manager_Vergleichen");

// Reads columns 0 to 3 of one row (Fenster, Datensatz, Feld, Adressen, as the CSV heading names
// them). The two value columns are left out, because their texts depend on the data.
QStringList rowTexts(const TextRowList& list, int row, int columns = 4) {
    QStringList texts;
    for (int c = 0; c < columns; ++c)
        texts << list.text(row, c);
    return texts;
}

// The data a comparison could change by mistake.
bool sameData(const SystemModel& a, const SystemModel& b) {
    // Each table is compared on its own next to the image, so a change to any one of them counts.
    return a.systemdaten == b.systemdaten && a.unit_daten == b.unit_daten && a.makrodaten == b.makrodaten &&
           a.gruppendaten == b.gruppendaten && a.gongzeiten == b.gongzeiten && a.messwerte == b.messwerte;
}

void doubleClickRow(TextRowList& list, int row) {
    // Column 2 is the Feld column; an empty rectangle fails the test here instead of clicking at a
    // wrong point.
    const QRect cell = list.cellRect(row, 2);
    QVERIFY(!cell.isEmpty());
    // Events go to the child widget that draws the cell, as with a real pointer, at the point
    // mapped into that child's coordinates.
    QWidget* target = list.childAt(cell.center());
    QVERIFY(target);
    const QPoint point = target->mapFrom(&list, cell.center());
    // A single click precedes the double click, the order in which a pointer delivers them.
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
    QTest::mouseDClick(target, Qt::LeftButton, {}, point);
}

// Runs work on the modal window that opens next, once its event loop runs.
void whenModalOpens(std::function<void(QWidget&)> work) {
    // A zero-delay timer fires when an event loop next runs, which for a modal window is inside
    // its own loop, so activeModalWidget then returns that window. It must be armed before the
    // call that opens the window, since that call returns only after the window closed.
    QTimer::singleShot(0, [work] {
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window);
        work(*window);
    });
}
} // namespace

class CompareWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // A main window without a serial port, holding the demo data, whose program path is the
    // temporary folder where the file dialogs below are expected to start.
    std::unique_ptr<MainWindow> demoWindow() {
        auto w = std::make_unique<MainWindow>(noSerialPort());
        w->model() = demoInstallation();
        w->model().programmpfad = folder_.path();
        return w;
    }
    QString savedFile(const SystemImage& image, const QString& name) {
        const QString path = folder_.filePath(name);
        // A result of saveWholeFile that converts to true counts as failure; qFatal ends the whole
        // run, since every later step reads this file.
        if (saveWholeFile(path, config_file::format(image)))
            qFatal("cannot save %s", qPrintable(path));
        return path;
    }

private slots:
    void differencesComeGroupedUnderTheirSourcesAndAreChosenByWindowAndSaved() {
        RecordingPrompts prompts;
        auto w = demoWindow();
        const SystemModel before = w->model();
        // The other side starts as a copy of the current image, so only the bytes written below
        // differ.
        SystemImage other = before.systemdaten;
        other(kUnit3) = 2;
        // A second field of the same record, twelve bytes in: 34672 + 12 = 34684, listed as
        // Entprellung under Unit 3 without naming the record again.
        other(kUnit3 + 12) = 5;
        other(kUnit5) = 2;
        other(kMacro5) = 8;
        // The Eingang 2 label gets a text beginning with '='. Its ten changed bytes still make one
        // row, because a label's slot is listed as one field spanning characters 1 to 16.
        const QByteArray formula("=SUMME(A1)");
        for (int i = 0; i < formula.size(); ++i)
            other(labelAddress(LabelKind::Eingang, 2, 1 + i)) = static_cast<std::uint8_t>(formula[i]);
        // 60001 lies in a range no window shows; it is listed under nicht belegt as the whole
        // block 60000-60015.
        other(60001) = 3;
        const QString file = savedFile(other, QStringLiteral("alt.cfg"));
        // The file side is headed by its name and modification time, in the format the window
        // uses.
        const QString fileHeading =
            QStringLiteral("alt.cfg (%1)").arg(QFileInfo(file).lastModified().toString("dd.MM.yyyy hh:mm"));
        const QString csv = folder_.filePath(QStringLiteral("vergleich.csv"));

        bool shown = false;
        // RecordingPrompts answers the next file dialog with this path instead of asking.
        prompts.nextFileName = file;
        openFromMenu(*w, kCompareItem, [&](QWidget& window) {
            shown = true;
            QCOMPARE(window.objectName(), QStringLiteral("Vergleich"));
            auto* list = window.findChild<TextRowList*>("Grid_Vergleich");
            QCOMPARE(list->heading(4), QStringLiteral("Manager"));
            QCOMPARE(list->heading(5), fileHeading);
            // Six edits give six rows: two fields of Unit 3, one of Unit 5, one macro action, the
            // whole label and the unused block.
            QCOMPARE(list->rowCount(), 6);
            // A window and a record are named at the top of their group only.
            QCOMPARE(rowTexts(*list, 0), (QStringList{"AMP Unit", "Unit 3", "Typ", "34672"}));
            QCOMPARE(rowTexts(*list, 1), (QStringList{"", "", "Entprellung", "34684"}));
            QCOMPARE(rowTexts(*list, 2), (QStringList{"", "Unit 5", "Typ", "34800"}));
            QCOMPARE(rowTexts(*list, 3), (QStringList{"Makros", "Makro 5", "1. Aktion", "43856"}));
            QCOMPARE(rowTexts(*list, 4),
                     (QStringList{"Bezeichnungen für Eingänge", "Eingang 2", "Bezeichnung",
                                  QString("%1-%2")
                                      .arg(labelAddress(LabelKind::Eingang, 2, 1))
                                      .arg(labelAddress(LabelKind::Eingang, 2, 16))}));
            QCOMPARE(rowTexts(*list, 5),
                     (QStringList{"nicht belegt", "", "Adressen 60000-60015", "60000-60015"}));
            // Column 5 holds the file side's value text for the field.
            QCOMPARE(list->text(0, 5), QStringLiteral("Relais Unit"));
            QCOMPARE(list->text(3, 5), QStringLiteral("8-Schaltzeiten ein/aus"));
            QCOMPARE(window.findChild<QLabel*>("Label_Vergleich_Anzahl")->text(),
                     QStringLiteral("6 Unterschiede"));
            // The hint is not shown for a comparison with a file.
            QVERIFY(!window.findChild<QLabel*>("Label_Vergleich_Hinweis")->isVisibleTo(&window));

            // Saved as shown: every cell named, formulas kept as text.
            prompts.nextFileName = csv;
            window.findChild<QPushButton*>("Button_Vergleich_CSV")->click();
            // Lines end in CR LF, so splitting at '\n' leaves '\r' on each line and one empty
            // piece after the last line break.
            const QList<QByteArray> lines = std::get<QByteArray>(readWholeFile(csv, 1 << 20)).split('\n');
            // Eight pieces: the heading, six rows and the empty piece after the final line break.
            QCOMPARE(lines.size(), 8);
            // The heading starts with a UTF-8 byte order mark and names both sides as the window
            // heads them.
            QCOMPARE(
                lines[0],
                QByteArray("\xEF\xBB\xBF") +
                    QStringLiteral("Fenster;Datensatz;Feld;Adressen;Manager;%1\r").arg(fileHeading).toUtf8());
            // lines[2] is list row 1, whose Fenster and Datensatz cells are blank on screen but
            // filled in the CSV.
            QCOMPARE(lines[2],
                     ("AMP Unit;Unit 3;Entprellung;34684;" + list->text(1, 4) + ";" + list->text(1, 5) + "\r")
                         .toUtf8());
            // lines[5] is list row 4, the Eingang 2 label; its value is written with a leading
            // apostrophe.
            QVERIFY2(lines[5].contains(";'=SUMME(A1)"), lines[5].constData());

            // One window's differences.
            auto* choice = window.findChild<CodeList*>("List_Vergleich_Fenster");
            // Five entries: one more than the four windows with differences, each shown with its
            // count, so AMP Unit carries 3.
            QCOMPARE(choice->count(), 5);
            QCOMPARE(choice->itemText(1), QStringLiteral("AMP Unit (3)"));
            EditorDriver::pick(*choice, QStringLiteral("Makros (1)"));
            // Picking a window narrows the list to its rows, and the counter shows that share of
            // the total of six.
            QCOMPARE(list->rowCount(), 1);
            QCOMPARE(rowTexts(*list, 0), (QStringList{"Makros", "Makro 5", "1. Aktion", "43856"}));
            QCOMPARE(window.findChild<QLabel*>("Label_Vergleich_Anzahl")->text(),
                     QStringLiteral("1 von 6 Unterschieden"));
            window.findChild<QPushButton*>("Button_Vergleich_CSV")->click();
            // The CSV follows the filter: the heading plus one row gives two line breaks.
            QCOMPARE(std::get<QByteArray>(readWholeFile(csv, 1 << 20)).count('\n'), 2);
            window.findChild<QPushButton*>("Button_Vergleich_Schliessen")->click();
        });
        QVERIFY(shown);
        // No message box appeared at any point of the comparison or the exports.
        QVERIFY(prompts.messages.isEmpty());
        const QStringList cfgDialog{"Korvanta", folder_.path(), "Konfiguration (*.cfg)"};
        const QStringList csvDialog{"Korvanta", folder_.path(), "Vergleich (*.csv)"};
        // One dialog for the configuration to compare and one for each CSV save, all starting in
        // the program path.
        QCOMPARE(prompts.dialogs, (QList<QStringList>{cfgDialog, csvDialog, csvDialog}));
        QVERIFY(sameData(w->model(), before));

        // The current file names the current data; the same data have no differences.
        w->setCurrentFile(savedFile(before.systemdaten, QStringLiteral("anlage.cfg")));
        prompts.nextFileName = w->currentFile();
        openFromMenu(*w, kCompareItem, [](QWidget& window) {
            auto* list = window.findChild<TextRowList*>("Grid_Vergleich");
            QCOMPARE(list->heading(4), QStringLiteral("anlage.cfg"));
            QCOMPARE(list->rowCount(), 0);
            QCOMPARE(window.findChild<QLabel*>("Label_Vergleich_Anzahl")->text(),
                     QStringLiteral("Keine Unterschiede."));
            window.close();
        });
    }

    void aBackupIsComparedFromTheBackupsWindow() {
        RecordingPrompts prompts;
        auto w = demoWindow();
        const QString backupFolder = folder_.filePath(QStringLiteral("Sicherungen"));
        // Data and backup folders both lie in the temporary folder, so the backups window lists
        // only the backup saved here.
        w->safetyNet().useFolders({folder_.filePath(QStringLiteral("daten")), backupFolder});
        SystemImage read = w->model().systemdaten;
        // The read backup differs from the current data only in Unit 3's Typ byte.
        read(kUnit3) = 2;
        const auto saved =
            backups::save(backupFolder, read, backups::Kind::Read, QDateTime::currentDateTime());
        // backups::save yields the saved path as a QString on success; any other alternative fails
        // here.
        QVERIFY(std::holds_alternative<QString>(saved));
        const QString backupName = QFileInfo(std::get<QString>(saved)).fileName();

        QStringList headings;
        QList<QStringList> rows;
        openFromMenu(*w, QStringLiteral("Action_Sonvero_Manager_Sicherungen"), [&](QWidget& backups) {
            // Row 0 is the only backup in the folder.
            backups.findChild<QTableWidget*>("Grid_Sicherungen")->selectRow(0);
            // Armed before the compare button is clicked, because click() returns only after the
            // compare window closed. The results are only stored here and checked once the backups
            // window is closed.
            whenModalOpens([&](QWidget& window) {
                QCOMPARE(window.objectName(), QStringLiteral("Vergleich"));
                auto* list = window.findChild<TextRowList*>("Grid_Vergleich");
                headings << list->heading(4) << list->heading(5);
                for (int r = 0; r < list->rowCount(); ++r)
                    rows << rowTexts(*list, r);
                window.close();
            });
            backups.findChild<QPushButton*>("Button_Sicherungen_Vergleichen")->click();
            backups.findChild<QPushButton*>("Button_Sicherungen_Schliessen")->click();
        });
        QCOMPARE(headings.size(), 2);
        QCOMPARE(headings[0], QStringLiteral("Manager"));
        // The backup side is headed by the file name followed by a part in parentheses, as file
        // sides are.
        QVERIFY2(headings[1].startsWith(backupName + QStringLiteral(" (")), qPrintable(headings[1]));
        // Only the one changed byte appears.
        QCOMPARE(rows, (QList<QStringList>{{"AMP Unit", "Unit 3", "Typ", "34672"}}));
    }

    void aFileThatCannotBeReadGetsTheMessageOfOpenAndNoWindow() {
        RecordingPrompts prompts;
        auto w = demoWindow();
        const SystemModel before = w->model();
        QFile broken(folder_.filePath(QStringLiteral("kaputt.cfg")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The first line parses, but the second has 'x' where a number belongs, so the file cannot
        // be read as a configuration.
        broken.write(" 8703  1 \r\n 8704  x \r\n");
        broken.close();
        // Runs once with the broken file and once with a path that does not exist.
        for (const QString& path : {broken.fileName(), folder_.filePath(QStringLiteral("fehlt.cfg"))}) {
            prompts.messages.clear();
            prompts.nextFileName = path;
            bool shown = false;
            // shown must stay false, because neither file yields a compare window.
            openFromMenu(*w, kCompareItem, [&shown](QWidget& window) {
                shown = true;
                window.close();
            });
            // The look for a window above has run, whether one opened or not.
            QTest::qWait(10);
            // Opening the same path through the aus_datei action gives the reference message.
            w->action(QStringLiteral("aus_datei"))->trigger();
            QVERIFY(!shown);
            // Two messages, one from the comparison and one from the open, with the same text;
            // neither put anything into the model.
            QCOMPARE(prompts.messages.size(), 2);
            QCOMPARE(prompts.messages[0], prompts.messages[1]);
            QVERIFY(sameData(w->model(), before));
        }
    }

    // Each row names a byte to change, the object name of the editor a double click on its row
    // should open, the combo box there that picks the record, and the text it should show. Record
    // numbers follow the stride, as in kMacro5: 43792 + 16 * 16 is macro 17. Systemdaten has no
    // record list, and 60001 opens no window at all.
    void aDoubleClickOpensTheWindowOfTheFieldAtItsRecord_data() {
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("recordList");
        QTest::addColumn<QString>("record");
        QTest::newRow("AMP") << kUnit3 << "AMP"
                             << "unitid"
                             << "3";
        QTest::newRow("Power") << 36608 + 16 * 2 << "Power"
                               << "unitid_PU"
                               << "35";
        QTest::newRow("FES") << 36752 + 32 * 1 << "KSXFW"
                             << "KSX_id"
                             << "45";
        QTest::newRow("KSX") << 36880 + 288 * 2 << "KSX200"
                             << "KSX_id"
                             << "50";
        QTest::newRow("Makros") << 43792 + 16 * 16 << "Makros"
                                << "ma_nr"
                                << "17";
        QTest::newRow("Gruppen") << 47872 + 32 * 4 << "frm_gruppen"
                                 << "auswahl_gruppe"
                                 << "5";
        QTest::newRow("Systemdaten") << 8965 << "frm_systemdaten"
                                     << ""
                                     << "";
        QTest::newRow("nicht belegt") << 60001 << ""
                                      << ""
                                      << "";
    }

    void aDoubleClickOpensTheWindowOfTheFieldAtItsRecord() {
        QFETCH(int, address);
        QFETCH(QString, window);
        QFETCH(QString, recordList);
        QFETCH(QString, record);
        RecordingPrompts prompts;
        auto w = demoWindow();
        const SystemModel before = w->model();
        SystemImage other = before.systemdaten;
        // The cast wraps 255 to 0, so the byte differs whatever its value was.
        other(address) = static_cast<std::uint8_t>(other(address) + 1);

        QString opened;
        QString chosen;
        // Runs inside the compare window's loop. For a row with an editor, a second timer is armed
        // before the double click, since the editor also opens modally and the double click
        // returns only after it closed.
        whenModalOpens([&](QWidget& compare) {
            if (!window.isEmpty())
                whenModalOpens([&](QWidget& editor) {
                    opened = editor.objectName();
                    // chosen stays empty when the editor has no record list, matching the empty
                    // record in the data.
                    if (!recordList.isEmpty())
                        chosen = editor.findChild<CodeList*>(recordList)->currentText();
                    editor.close();
                });
            // Row 0 is the only difference.
            doubleClickRow(*compare.findChild<TextRowList*>("Grid_Vergleich"), 0);
            compare.close();
        });
        // showComparison returns only after the compare window closed, so both timers have run
        // before the checks below.
        showComparison(w.get(), w->model(), QStringLiteral("Manager"),
                       ComparisonSide::ofImage(other, QStringLiteral("Sicherung")));
        QCOMPARE(opened, window);
        QCOMPARE(chosen, record);
        // An address no window shows answers the double click with a message instead of an editor.
        QCOMPARE(prompts.messages,
                 window.isEmpty() ? QStringList{"Diese Adressen zeigt kein Fenster."} : QStringList());
        QVERIFY(sameData(w->model(), before));
    }
};

QTEST_MAIN(CompareWindowTest)
#include "compare_window_test.moc"

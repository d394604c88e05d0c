/*
 * Tests the logbook window built over a SystemModel, using EditorDriver to reach controls and
 * RecordingPrompts to answer file dialogs and record messages. Each test starts from a fresh model
 * in init, writes chosen raw 16-byte entries with setEntry, and then calls open, so the window
 * builds its grid from entries already in the model. The grid is checked for headings, sizes in
 * twips, decoded texts and which entry rows are shown. File tests save through the name in
 * prompts_ and load it back, and check that failed loads and saves report one message and leave
 * the model and grid unchanged.
 */
#include "core/files/logbook_file.h"
#include "core/model/system_model.h"
#include "editors/logbook/logbook_window.h"
#include "support/editor_driver.h"
#include "support/grid_pointer.h"
#include "support/model_parts.h"
#include "support/recording_prompts.h"
#include "ui/grid_table.h"
#include "ui/twips.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// One grid row per entry plus heading row 0, so the grid has 241 rows and entry numbers equal row
// numbers.
constexpr int kEntries = 240;
// Event 3, ID 17, type 1, priority 0, signal 0, detail 2, macro 0, side 1, location kind 1, location
// 4, state 1, minute 5, hour 14, day 24, month 12, year 20.
constexpr int kLineFault[16] = {3, 17, 1, 0, 0, 2, 0, 1, 1, 4, 1, 5, 14, 24, 12, 20};
// A second entry; the grid shows it as "Reset" with status " (CU) ".
constexpr int kReset[16] = {18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 7, 23, 1, 25};

// logbuchdaten is indexed from 1 for both entry and byte, so byte k takes bytes[k - 1]; each value
// is narrowed to uint8_t.
void setEntry(SystemModel& model, int e, const int (&bytes)[16]) {
    for (int k = 1; k <= 16; ++k)
        model.logbuchdaten(e, k) = static_cast<std::uint8_t>(bytes[k - 1]);
}
} // namespace

class LogbookWindowTest : public QObject {
    Q_OBJECT

    SystemModel model_;
    std::unique_ptr<RecordingPrompts> prompts_;
    std::unique_ptr<LogbookWindow> window_;
    std::unique_ptr<EditorDriver> ui_;
    // A temporary folder that lasts as long as the test object; init makes it the program path,
    // and the file dialogs are expected to open in it.
    QTemporaryDir folder_;

    // Builds a new window over the model as it is now and a driver for it; a later call replaces
    // both, which is how tests re-read a changed model.
    void open() {
        window_ = std::make_unique<LogbookWindow>(model_);
        ui_ = std::make_unique<EditorDriver>(*window_);
        window_->show();
    }
    GridTable& grid() { return *ui_->control<GridTable>("grid_log"); }
    QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

private slots:
    void init() {
        // A default model shows no logbook rows, as the first test checks.
        model_ = SystemModel();
        model_.programmpfad = folder_.path();
        // A fresh recorder, so the messages and dialogs it records start empty in every test.
        prompts_ = std::make_unique<RecordingPrompts>();
    }
    void cleanup() {
        // The driver is destroyed first because it was built over *window_.
        ui_.reset();
        window_.reset();
        prompts_.reset();
    }

    void gridHasItsHeadingsWidthsAndNoRowsBeforeTheLogbookIsRead() {
        open();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Logbuch"));
        // All 241 rows exist from the start; the last check shows that rows for absent entries are
        // hidden rather than missing.
        QCOMPARE(grid().rowCount(), kEntries + 1);
        const QStringList headings = {"Logbuch", "Datum", "Zeit", "Meldung", "Status", "von ID",
                                      "Typ",     "    ",  "Nr.",  "Index",   " ",      "Signal",
                                      "Prio. ",  "Makro", " ",    " ",       " "};
        QCOMPARE(rowTexts(grid(), 0), headings);
        // Sizes are given in twips and compared after twipsToPixels; here the message column is
        // 2800 twips wide and the heading row 500 high.
        QCOMPARE(grid().cellRect(0, 3).width(), twipsToPixels(2800));
        QCOMPARE(grid().cellRect(0, 1).height(), twipsToPixels(500));
        // Columns 14 to 16 exist but are hidden.
        for (int c : {14, 15, 16})
            QVERIFY(!grid().isColumnShown(c));
        QCOMPARE(shownRows(grid()), QList<int>{});
    }

    void presentEntriesAreShownDecoded() {
        setEntry(model_, 3, kLineFault);
        setEntry(model_, 240, kReset);
        open();
        // Only entries that were set get shown rows, each in the row with its own number.
        QCOMPARE(shownRows(grid()), (QList<int>{3, 240}));
        // Decoding kLineFault: event 3 becomes "Leitungs Fehler", day 24, month 12 and year 20
        // become "24.12.20", and hour 14 with minute 5 becomes "14:05" with the minute padded to
        // two digits.
        QCOMPARE(rowTexts(grid(), 3),
                 (QStringList{"3", "24.12.20", "14:05", "Leitungs Fehler", "Ein", "17", "AmpUnit", "Linie",
                              "4", "B", "offen", "", "", "", "", "", ""}));
        QCOMPARE(grid().text(240, 3), QStringLiteral("Reset"));
        QCOMPARE(grid().text(240, 5), QStringLiteral(" (CU) "));
        // Entry rows are 300 twips high, against 500 for the heading row.
        QCOMPARE(grid().cellRect(3, 1).height(), twipsToPixels(300));
    }

    void longTextsAreNotCutOff() {
        setEntry(model_, 1, kLineFault);
        setEntry(model_, 2, {9, 0, 12, 0, 0, 5, 0, 0, 19, 0, 1, 0, 0, 28, 12, 99}); // the longest texts
        open();
        const QFontMetrics metrics(grid().font());
        // Every column from 1 to 13 must be wider than its text in the grid font; the text is used
        // as the failure message.
        for (int row : {1, 2})
            for (int c = 1; c < 14; ++c)
                QVERIFY2(grid().cellRect(row, c).width() > metrics.horizontalAdvance(grid().text(row, c)),
                         qPrintable(grid().text(row, c)));
        QCOMPARE(grid().cellRect(0, 8).width(), twipsToPixels(700)); // short texts keep their width
    }

    void savedFileLoadsBackAsTheSameTableAndGrid() {
        setEntry(model_, 3, kLineFault);
        setEntry(model_, 17, kReset);
        // A copy of the whole table, compared after the reload.
        const auto saved = model_.logbuchdaten;
        open();
        // The next file dialog answers with this name.
        prompts_->nextFileName = path("anlage.log");
        ui_->trigger("Action_Logbuch_Speichern");
        QCOMPARE(prompts_->messages, QStringList{});
        // Each recorded dialog holds its title, its start folder (the program path) and its
        // filter.
        QCOMPARE(prompts_->dialogs.value(0),
                 (QStringList{"Korvanta", folder_.path(), "Logbuchdaten (*.log)"}));

        // The table is cleared and a different entry is added, so the load must visibly replace
        // both.
        model_.logbuchdaten.fill(0);
        setEntry(model_, 5, kReset);
        open();
        QCOMPARE(shownRows(grid()), QList<int>{5});
        ui_->trigger("Action_Logbuch_Laden");
        QCOMPARE(prompts_->messages, QStringList{});
        // The load replaces the whole table, so entry 5 is gone and entries 3 and 17 come back.
        QVERIFY(model_.logbuchdaten == saved);
        QCOMPARE(shownRows(grid()), (QList<int>{3, 17}));
        QCOMPARE(grid().text(3, 3), QStringLiteral("Leitungs Fehler"));
        QCOMPARE(prompts_->dialogs.value(1),
                 (QStringList{"Korvanta", folder_.path(), "Logbuchdaten (*.log)"}));
    }

    // Each row gives the file that answers the dialog (empty for a cancelled dialog) and a text
    // that the only message must contain.
    void failedLoadChangesNoEntryAndNoRow_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << QString() << "Datei laden. Fehler Nr.: 32755";
        QTest::newRow("missing") << "fehlt.log"
                                 << "fehlt.log";
        QTest::newRow("line 200 not numeric") << "kaputt.log"
                                              << "Zeile 200";
        QTest::newRow("ends after line 239") << "kurz.log"
                                             << "Zeile 240";
    }

    void failedLoadChangesNoEntryAndNoRow() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        SystemModel other;
        for (int e = 1; e <= kEntries; ++e)
            setEntry(other, e, kLineFault);
        // Valid file text with every entry set, from which the broken and the short file are made.
        QByteArray text = logbook_file::format(other.logbuchdaten);
        const QList<QByteArray> lines = text.split('\n');
        QByteArray broken = text;
        broken[lines.mid(0, 199).join('\n').size() + 2] = 'x'; // " 3 " of line 200
        // These checks expect saveWholeFile to return false when the write succeeds.
        QVERIFY(!saveWholeFile(path("kaputt.log"), broken));
        QVERIFY(!saveWholeFile(path("kurz.log"), lines.mid(0, 239).join('\n') + '\n'));

        setEntry(model_, 9, kReset);
        const SystemModel before = model_;
        open();
        // An empty name stands for a cancelled dialog, which is reported as error 32755.
        prompts_->nextFileName = file.isEmpty() ? QString() : path(qPrintable(file));
        ui_->trigger("Action_Logbuch_Laden");
        QCOMPARE(prompts_->messages.size(), 1);
        QVERIFY2(prompts_->messages.first().contains(message), qPrintable(prompts_->messages.first()));
        // No part of the model may differ from the copy taken before the load.
        QCOMPARE(differingParts(model_, before), 0u);
        QCOMPARE(shownRows(grid()), QList<int>{9});
    }

    void failedSaveIsReportedWithItsNumber() {
        setEntry(model_, 1, kReset);
        open();
        // No file name is set yet, so this first save is cancelled; the second one targets a
        // folder that does not exist.
        ui_->trigger("Action_Logbuch_Speichern");
        prompts_->nextFileName = path("kein/Ordner/anlage.log");
        ui_->trigger("Action_Logbuch_Speichern");
        QCOMPARE(prompts_->messages.size(), 2);
        QCOMPARE(prompts_->messages.at(0), QStringLiteral("Datei speichern. Fehler Nr.: 32755"));
        QVERIFY2(prompts_->messages.at(1).startsWith("Datei speichern. Fehler Nr.: "),
                 qPrintable(prompts_->messages.at(1)));
        // The failed save leaves no file behind.
        QVERIFY(!QFile::exists(prompts_->nextFileName));
    }

    void closeButtonClosesTheWindow() {
        open();
        ui_->click("beende_log");
        QVERIFY(!window_->isVisible());
    }
};

QTEST_MAIN(LogbookWindowTest)
#include "logbook_window_test.moc"

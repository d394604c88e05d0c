/*
 * Tests the measure window on a real MainWindow whose ComPort wraps a FakeSerialDevice and whose
 * timing runs on a ManualTimeline, so reads and sends pass through the main window's session. init
 * writes five impedance records and a zone label into the main window's model and opens the
 * window, so every test starts from those rows. The grid shows record k (1 to 256) as line A of
 * circuit k in row 2k-1 and record k+256 as line B in row 2k. The tests cover the shown texts,
 * choosing a circuit with a click in column 0, taking over a tolerance typed into Text1_1, reading
 * and sending after a login acknowledgement, and CSV export.
 */
#include "app/main_window.h"
#include "core/model/system_model.h"
#include "core/protocol/frames.h"
#include "editors/measure/measure_window.h"
#include "support/editor_driver.h"
#include "support/fake_serial_device.h"
#include "support/grid_pointer.h"
#include "support/manual_timeline.h"
#include "support/recording_prompts.h"
#include "ui/grid_table.h"
#include "ui/twips.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The only port name, known to both the fake device and the PortDirectory.
const QString kPort = QStringLiteral("/dev/ttyUSB0");
// Number of measurement records, and of tolerance bytes in a transfer.
constexpr int kRows = 512;
// Bytes per record in the value part of an answer; the first two hold the 1-kHz impedance, high
// byte first.
constexpr int kValueBytes = 6;

// Splits z into its high byte in slot 1 and its low byte in slot 2; for example 60000 is stored as
// 234 and 96.
void setImpedance(SystemModel& model, int k, int i, int z) {
    model.messwerte(k, i, 1) = static_cast<std::int16_t>(z >> 8);
    model.messwerte(k, i, 2) = static_cast<std::int16_t>(z & 0xFF);
}

// Impedance slots 1, 2 and 3 take the three impedances in parameter order; the tolerance goes into
// slot 4, position 1.
void setRecord(SystemModel& model, int k, int oneKilohertz, int reference, int current, int tolerance) {
    setImpedance(model, k, 1, oneKilohertz);
    setImpedance(model, k, 2, reference);
    setImpedance(model, k, 3, current);
    model.messwerte(k, 4, 1) = static_cast<std::int16_t>(tolerance);
}
} // namespace

// The window on a main window with a fake port, so that its transfers go through the real session.
class MeasureWindowTest : public QObject {
    Q_OBJECT

    FakeSerialDevice* device_ = nullptr;
    std::unique_ptr<RecordingPrompts> prompts_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<MeasureWindow> window_;
    std::unique_ptr<EditorDriver> ui_;
    QTemporaryDir folder_;

    // The window reads and edits the model owned by the main window.
    SystemModel& model() { return main_->model(); }

    // An answer with every tolerance set to `tolerance` and no 1-kHz impedance measured.
    static QByteArray measuredValues(int tolerance) {
        // The first 512 bytes are the tolerances in record order, followed by 512 value blocks of
        // six bytes; a 1-kHz impedance of 0xFFFF hides the record's row.
        QByteArray payload(kRows + kRows * kValueBytes, '\0');
        for (int k = 1; k <= kRows; ++k) {
            payload[k - 1] = char(tolerance);
            payload[kRows + (k - 1) * kValueBytes] = char(0xFF);
            payload[kRows + (k - 1) * kValueBytes + 1] = char(0xFF);
        }
        return payload;
    }
    void open() {
        window_ = std::make_unique<MeasureWindow>(model(), main_->session(), main_.get());
        ui_ = std::make_unique<EditorDriver>(*window_);
        window_->show();
        // Waiting until the window is exposed lets the pointer clicks reach visible cells.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    GridTable& grid() { return *ui_->control<GridTable>("grid_mess"); }
    // Text1_0 shows the chosen record number, Text1_1 its tolerance and Text1_2 the circuit label,
    // for example "257", "15" and "1 B".
    QLineEdit& text1(int k) { return *ui_->control<QLineEdit>(QStringLiteral("Text1_%1").arg(k)); }
    void takeOver(const QString& tolerance) {
        text1(1).setText(tolerance);
        ui_->click("bt_aendern");
    }

private slots:
    void init() {
        auto device = std::make_unique<FakeSerialDevice>(QSet<QString>{kPort});
        // The ComPort takes ownership of the device; device_ is a non-owning pointer that stays
        // valid while main_ exists.
        device_ = device.get();
        main_ =
            std::make_unique<MainWindow>(std::make_unique<ComPort>(std::move(device), PortDirectory({kPort})),
                                         std::make_unique<ManualTimeline>());
        model().programmpfad = folder_.path();
        // Record 258 in row 4 has a 1-kHz impedance of 65535, so its row stays hidden.
        setRecord(model(), 1, 200, 200, 210, 20);       // row 1
        setRecord(model(), 257, 60000, 500, 60000, 15); // row 2
        setRecord(model(), 2, 0, 60001, 65535, 30);     // row 3
        setRecord(model(), 258, 65535, 300, 300, 20);   // row 4
        setRecord(model(), 512, 800, 800, 800, 25);     // row 512
        // Both lines of circuit 1 show this label; the other circuits show "Bereich" followed by
        // their number.
        model().bez_bereich(1) = QStringLiteral("Foyer");
        prompts_ = std::make_unique<RecordingPrompts>();
        open();
    }
    void cleanup() {
        ui_.reset();
        window_.reset();
        // The window goes before main_ because it was built over main_'s model and session.
        main_.reset();
        prompts_.reset();
    }

    void listShowsTheMeasuredCircuitsInTheirRows() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Messwerte und Toleranzen"));
        QCOMPARE(shownRows(grid()), (QList<int>{1, 2, 3, kRows}));
        const QStringList headings = {"Kreis",         "Referenz (Z/Ohm)", "Aktuell (Z/Ohm)",
                                      "Toleranz in %", "1-kHz  (Z/Ohm)",   "Leistung in Watt",
                                      "Bezeichnung"};
        // The texts follow the records in init; for example record 257's current value 60000 is
        // shown as "-" while its 1-kHz value 60000 is shown as "60000".
        const QList<QStringList> rows = {
            {"1 A", "200", "210", "20", "200", "50", "Foyer"},
            {"1 B", "500", "-", "15", "60000", "0", "Foyer"},
            {"2 A", "-", "65535", "30", "0", "", "Bereich 2"},
            {"256 B", "800", "800", "25", "800", "12", "Bereich 256"},
        };
        for (int c = 0; c < headings.size(); ++c) {
            QCOMPARE(grid().text(0, c), headings.at(c));
            for (int i = 0; i < rows.size(); ++i)
                QCOMPARE(grid().text(shownRows(grid()).at(i), c), rows.at(i).at(c));
        }
        QVERIFY(!grid().isColumnShown(7));
        QCOMPARE(grid().cellRect(0, 6).width(), twipsToPixels(2250));
        QCOMPARE(grid().width(), twipsToPixels(8750));
        // The label box can't be edited, and the record-number box is not visible.
        QVERIFY(text1(2).isReadOnly());
        QVERIFY(!text1(0).isVisible());
    }

    void onlyAClickInColumn0ChoosesACircuit_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("boxes"); // Text1_0, Text1_1, Text1_2
        QTest::newRow("1 B in column 0") << 2 << 0 << QStringList{"257", "15", "1 B"};
        QTest::newRow("256 B in column 0") << kRows << 0 << QStringList{"512", "25", "256 B"};
        QTest::newRow("tolerance cell") << 2 << 3 << QStringList{"", "", ""};
        QTest::newRow("label cell") << 1 << 6 << QStringList{"", "", ""};
        QTest::newRow("heading") << 0 << 0 << QStringList{"", "", ""};
    }

    void onlyAClickInColumn0ChoosesACircuit() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QStringList, boxes);
        // Row 512 lies below the visible rows, so it is made current first.
        if (row == kRows)
            grid().setCurrentRow(kRows); // scrolls it into view
        clickCell(grid(), row, column);
        QCOMPARE((QStringList{text1(0).text(), text1(1).text(), text1(2).text()}), boxes);
    }

    void hiddenRowCannotBeChosen() {
        // Row 4 is hidden and can't be clicked with the pointer, so the click signal is sent
        // directly; the boxes must stay empty.
        emit grid().clicked(4, 0);
        QCOMPARE(text1(0).text(), QString());
        QCOMPARE(text1(2).text(), QString());
    }

    void takeOverStoresAWholeToleranceAndFillsTheListAgain_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral("Die Toleranz muss eine ganze Zahl von 0 bis 255 sein.");
        // Whole numbers from 0 to 255 are stored, with surrounding blanks ignored; refused input
        // keeps the old tolerance 15 with one message, and empty input keeps it with no message.
        QTest::newRow("35") << "35" << 35 << QString();
        QTest::newRow("0 with blanks") << " 0 " << 0 << QString();
        QTest::newRow("255") << "255" << 255 << QString();
        QTest::newRow("256") << "256" << 15 << refused;
        QTest::newRow("-1") << "-1" << 15 << refused;
        QTest::newRow("no number") << "zehn" << 15 << refused;
        QTest::newRow("fraction") << "12,5" << 15 << refused;
        QTest::newRow("empty") << "" << 15 << QString();
    }

    void takeOverStoresAWholeToleranceAndFillsTheListAgain() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, message);
        // Chooses circuit 1 B, record 257, whose tolerance is 15.
        clickCell(grid(), 2, 0);
        takeOver(typed);
        QCOMPARE(int(model().messwerte(257, 4, 1)), stored);
        // The list is filled again, so row 2 shows the stored tolerance.
        QCOMPARE(grid().text(2, 3), QString::number(stored));
        QCOMPARE(prompts_->messages, message.isEmpty() ? QStringList() : QStringList{message});
        // Record 1, line A of the same circuit, keeps its tolerance.
        QCOMPARE(int(model().messwerte(1, 4, 1)), 20);
    }

    // A circuit chosen after one of the other line (A, then B) and taken over as shown changes nothing.
    void unchangedTakeOverKeepsEveryValue() {
        const SystemModel before = model();
        // Row 3 (2 A) fills the boxes first; choosing row 2 must replace all three boxes before
        // the take-over.
        clickCell(grid(), 3, 0);
        clickCell(grid(), 2, 0);
        ui_->click("bt_aendern");
        QCOMPARE(prompts_->messages, QStringList());
        QVERIFY(model().messwerte == before.messwerte);
        QVERIFY(model().systemdaten == before.systemdaten);
    }

    void takeOverWithoutAChosenCircuitIsRefused() {
        const SystemModel before = model();
        takeOver(QStringLiteral("30"));
        QCOMPARE(prompts_->messages,
                 QStringList{QStringLiteral("Bitte zuerst einen Kreis in der Spalte „Kreis“ wählen.")});
        QVERIFY(model().messwerte == before.messwerte);
    }

    void readingAndSendingGoThroughTheSessionAfterALogin() {
        // An open port is not yet a login, so both actions below are refused and nothing is sent.
        main_->port().open();
        ui_->trigger("Action_Messwerte_Toleranzen_Einlesen");
        ui_->trigger("Action_Messwerte_Toleranzen_Senden");
        QCOMPARE(prompts_->messages, QStringList(2, QStringLiteral(" Nicht angemeldet !")));
        QVERIFY(device_->sent.isEmpty());

        // An acknowledgement at Level4 counts as a login.
        device_->receive(frames::acknowledgement(frames::Status::Level4));
        ui_->trigger("Action_Messwerte_Toleranzen_Einlesen");
        QCOMPARE(device_->writes,
                 QList<QByteArray>{frames::controlFrame(frames::Control::RequestMeasuredValues)});
        // One transfer at a time: the tolerances go out once the request has left the port and the
        // values have come.
        device_->queued = 0;
        QByteArray answer = measuredValues(20);
        // Record 257 is block index 256; 0x00C8 gives a 1-kHz impedance of 200, so its row is
        // shown.
        answer[kRows + 256 * kValueBytes] = 0; // record 257, the second row: 1 kHz 200
        answer[kRows + 256 * kValueBytes + 1] = char(0xC8);
        device_->receive(frames::dataFrame(frames::befehl_messwerte, answer));

        clickCell(grid(), 2, 0);
        takeOver(QStringLiteral("44"));
        ui_->trigger("Action_Messwerte_Toleranzen_Senden");
        // The send is the second write; its frame holds two leading bytes, one tolerance byte per
        // record in record order and one more byte.
        QCOMPARE(device_->writes.size(), 2);
        const QByteArray frame = device_->writes.at(1);
        QCOMPARE(frame.size(), 2 + kRows + 1);
        QCOMPARE(int(std::uint8_t(frame.at(1))), int(frames::befehl_messwerte));
        // Record 1 keeps tolerance 20 from the answer, and record 257 carries the 44 that was
        // taken over.
        QCOMPARE(int(frame.at(2 + 0)), 20);   // record 1
        QCOMPARE(int(frame.at(2 + 256)), 44); // record 257
    }

    void aGoodAnswerIsShownAtOnce() {
        QByteArray payload = measuredValues(10);
        // Record 3 is block index 2, so 200 makes row 5 (3 A) the only shown row; every other
        // record in the answer has 0xFFFF.
        payload[kRows + 2 * kValueBytes] = 0; // record 3: 1 kHz 200
        payload[kRows + 2 * kValueBytes + 1] = char(0xC8);
        device_->receive(frames::dataFrame(frames::befehl_messwerte, payload));
        QCOMPARE(shownRows(grid()), QList<int>{5});
        QCOMPARE(grid().text(5, 4), QStringLiteral("200"));
        QCOMPARE(grid().text(5, 3), QStringLiteral("10"));
    }

    void savingWritesTheListedCircuitsForASpreadsheet() {
        prompts_->nextFileName = folder_.filePath(QStringLiteral("messwerte.csv"));
        ui_->trigger("Action_Messwerte_Toleranzen_Speichern");
        QCOMPARE(prompts_->messages, QStringList{});
        QCOMPARE(prompts_->dialogs.value(0), (QStringList{"Korvanta", folder_.path(), "Messwerte (*.csv)"}));
        QFile file(prompts_->nextFileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // A heading line, the four shown rows and the empty piece after the final newline.
        QCOMPARE(lines.size(), 1 + 4 + 1);
        // The file starts with a UTF-8 byte order mark, separates fields with ';' and ends each
        // line with "\r\n".
        QCOMPARE(lines.at(0), QByteArray("\xEF\xBB\xBFKreis;Referenz (Z/Ohm);Aktuell (Z/Ohm);Toleranz in %;"
                                         "1-kHz  (Z/Ohm);Leistung in Watt;Bezeichnung\r"));
        QCOMPARE(lines.at(1), QByteArray("1 A;200;210;20;200;50;Foyer\r"));
        QCOMPARE(lines.at(4), QByteArray("256 B;800;800;25;800;12;Bereich 256\r"));

        // The folder does not exist, so the save fails and is reported with an error number.
        prompts_->nextFileName = folder_.filePath(QStringLiteral("fehlt/messwerte.csv"));
        ui_->trigger("Action_Messwerte_Toleranzen_Speichern");
        QCOMPARE(prompts_->messages.size(), 1);
        QVERIFY(prompts_->messages.first().startsWith(QStringLiteral("Datei speichern. Fehler Nr.: ")));
    }

    // A zone label that a spreadsheet would run as a formula stays text; numbers and dashes stay.
    void savedLabelsNeverBecomeFormulas() {
        model().bez_bereich(1) = QStringLiteral("=1+2");
        prompts_->nextFileName = folder_.filePath(QStringLiteral("messwerte.csv"));
        ui_->trigger("Action_Messwerte_Toleranzen_Speichern");
        QFile file(prompts_->nextFileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The label gets a leading apostrophe, while the numbers and the "-" in the other fields
        // are written unchanged.
        QCOMPARE(lines.at(1), QByteArray("1 A;200;210;20;200;50;'=1+2\r"));
        QCOMPARE(lines.at(2), QByteArray("1 B;500;-;15;60000;0;'=1+2\r"));
    }
};

QTEST_MAIN(MeasureWindowTest)
#include "measure_window_test.moc"

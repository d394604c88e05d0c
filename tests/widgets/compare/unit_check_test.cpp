/*
 * Drives the unit check through a fake serial device and a manual timeline. The menu action sends
 * two requests, the test feeds back two data frames built from an image, and a polling timer
 * records and closes the compare window that follows. The unit's image is built from the current
 * data as the write-all would send it, so every difference comes only from bytes the test changes.
 * start() must run first in each test, and cleanup() undoes its timer connection.
 */
#include "app/main_window.h"
#include "core/catalogue/sent_comparison.h"
#include "core/model/packing.h"
#include "core/protocol/frames.h"
#include "core/protocol/sent_areas.h"
#include "support/demo_images.h"
#include "support/fake_serial_device.h"
#include "support/manual_timeline.h"
#include "support/recording_prompts.h"
#include "ui/text_row_list.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

// "Zentrale prüfen" on a scripted port: the unit's answers are compared with the current data in the
// compare window, which the read never touches; an answer with a bad checksum or none at all ends the
// check with a message and no window.
namespace {
// The one port the fake device offers and the port directory lists.
const QString kPort = QStringLiteral("/dev/ttyUSB0");
const QString kCheckItem = QStringLiteral("Action_Sonvero_Manager_Zentrale_pruefen");

// Copies the inclusive byte range first..last: first 10 and last 12 give 3 bytes.
QByteArray region(const SystemImage& image, int first, int last) {
    return QByteArray(reinterpret_cast<const char*>(image.data() + first), last - first + 1);
}

bool sameData(const SystemModel& a, const SystemModel& b) {
    return a.systemdaten == b.systemdaten && a.unit_daten == b.unit_daten && a.makrodaten == b.makrodaten &&
           a.gruppendaten == b.gruppendaten && a.gongzeiten == b.gongzeiten && a.messwerte == b.messwerte;
}

// What a compare window showed before it was closed.
struct Shown {
    QStringList headings;
    QList<QStringList> rows;
    QString count;
    QString note;
};
} // namespace

class UnitCheckTest : public QObject {
    Q_OBJECT

    FakeSerialDevice* device_ = nullptr;
    ManualTimeline* timeline_ = nullptr;
    std::unique_ptr<MainWindow> window_;
    std::optional<Shown> shown_;
    QTimer watch_;

    // The Manager logged in at level 4 on the demo installation.
    void start() {
        // The device and the timeline are handed to the ComPort and the main window, which own
        // them; device_ and timeline_ keep plain pointers to feed answers and move time.
        auto owned = std::make_unique<FakeSerialDevice>(QSet<QString>{kPort});
        device_ = owned.get();
        auto timeline = std::make_unique<ManualTimeline>();
        timeline_ = timeline.get();
        window_ = std::make_unique<MainWindow>(
            std::make_unique<ComPort>(std::move(owned), PortDirectory({kPort})), std::move(timeline));
        window_->model() = demoInstallation();
        window_->port().open();
        // The acknowledgement is received right after opening, so the login level is set before
        // any check runs.
        device_->receive(frames::acknowledgement(frames::Status::Level4));
        shown_.reset();
        // Records the compare window once it is open, and closes it.
        watch_.setInterval(10);
        // Polls every 10 ms instead of firing once, because the window opens only after the
        // answers arrive, at a moment the test does not control.
        connect(&watch_, &QTimer::timeout, this, [this] {
            QWidget* window = QApplication::activeModalWidget();
            // Any other modal window, such as a message box, is left alone.
            if (!window || window->objectName() != QLatin1String("Vergleich"))
                return;
            auto* list = window->findChild<TextRowList*>("Grid_Vergleich");
            Shown shown{{list->heading(4), list->heading(5)},
                        {},
                        window->findChild<QLabel*>("Label_Vergleich_Anzahl")->text(),
                        window->findChild<QLabel*>("Label_Vergleich_Hinweis")->text()};
            for (int r = 0; r < list->rowCount(); ++r)
                shown.rows << QStringList{list->text(r, 0), list->text(r, 1), list->text(r, 2)};
            shown_ = shown;
            window->close();
        });
        watch_.start();
    }

    // The unit answers the two requests of the check with image.
    void answer(const SystemImage& image, bool goodSystemData = true) {
        device_->queued = 0;
        // The switching times come first and the system data second, the order of the two
        // requests.
        device_->receive(
            frames::dataFrame(frames::befehl_gongzeiten,
                              region(image, layout::kSwitchingTimesFirst, layout::kSwitchingTimesLast)));
        QByteArray systemData = frames::dataFrame(
            frames::befehl_systemdaten, region(image, layout::kReceivedFirst, layout::kReceivedLast));
        // Changing the frame's last byte makes the answer fail its check, the case the
        // bad-checksum test needs.
        if (!goodSystemData)
            systemData[systemData.size() - 1] = static_cast<char>(systemData.back() + 1);
        device_->receive(systemData);
    }

    // The current data as the write-all would put them into the unit.
    SystemImage unitHoldingTheCurrentData() const {
        // std::get throws if packing yields something other than an image.
        return sent_areas::asSent(std::get<SystemImage>(packedImage(window_->model())));
    }

private slots:
    void cleanup() {
        // Without the disconnect, each start() would add one more timeout handler to the same
        // timer.
        watch_.disconnect();
        watch_.stop();
        window_.reset();
    }

    void theUnitIsComparedWhereTheWriteSendsAndTheCurrentDataStayAsTheyWere() {
        RecordingPrompts prompts;
        start();
        const SystemModel before = window_->model();
        QVERIFY(window_->action(kCheckItem)->isEnabled());
        SystemImage unit = unitHoldingTheCurrentData();
        unit(34544 + 64 * 2) = 2; // AMP unit 3, "Typ"
        unit(8800) = 99;          // only reported by the unit
        unit(31500) = 99;         // a measured value
        // The check sends both requests at once, before any answer arrives.
        window_->action(kCheckItem)->trigger();
        QCOMPARE(device_->writes,
                 (QList<QByteArray>{frames::controlFrame(frames::Control::RequestSwitchingTimes),
                                    frames::controlFrame(frames::Control::RequestSystemData)}));
        // One transfer at a time.
        window_->action(kCheckItem)->trigger();
        QCOMPARE(prompts.messages, QStringList{"Bitte warten: Eine Übertragung zur Zentrale läuft noch."});
        answer(unit);
        // QTRY_VERIFY spins the event loop, letting the answers be processed and the watch timer
        // catch the window.
        QTRY_VERIFY(shown_.has_value());
        QCOMPARE(shown_->headings[0], QStringLiteral("Manager"));
        QVERIFY2(QRegularExpression(R"(^Zentrale \(gelesen \d\d\.\d\d\.\d{4} \d\d:\d\d\)$)")
                     .match(shown_->headings[1])
                     .hasMatch(),
                 qPrintable(shown_->headings[1]));
        // Of the three changed bytes only the Typ byte shows; 8800 and 31500 lead to no row.
        QCOMPARE(shown_->rows, (QList<QStringList>{{"AMP Unit", "Unit 3", "Typ"}}));
        QCOMPARE(shown_->count, QStringLiteral("1 Unterschied"));
        QCOMPARE(shown_->note, unsentAreasNote(false));
        QVERIFY(sameData(window_->model(), before));
        // The only message is the busy one from the second trigger.
        QCOMPARE(prompts.messages.size(), 1);

        // The unit holds what the Manager would write.
        shown_.reset();
        device_->writes.clear();
        window_->action(kCheckItem)->trigger();
        QCOMPARE(device_->writes.size(), 2);
        answer(unitHoldingTheCurrentData());
        QTRY_VERIFY(shown_.has_value());
        QVERIFY(shown_->rows.isEmpty());
        // With no differences the count says the unit holds the Manager's data, a different text
        // from the file comparison's.
        QCOMPARE(shown_->count,
                 QStringLiteral("Keine Unterschiede: Die Zentrale enthält die Daten des Managers."));
        QVERIFY(sameData(window_->model(), before));
    }

    void aBadChecksumOrSilenceEndsTheCheckWithoutAWindow() {
        RecordingPrompts prompts;
        start();
        window_->action(kCheckItem)->trigger();
        // A bad checksum ends the check at once, with a message and no compare window.
        answer(unitHoldingTheCurrentData(), false);
        QCOMPARE(
            prompts.messages,
            QStringList{"Die Antwort der Zentrale hat eine falsche Prüfsumme; es wurde nichts verglichen."});

        prompts.messages.clear();
        window_->action(kCheckItem)->trigger();
        device_->queued = 0;
        // With no answer, advancing the manual timeline by 60000 lets the check give up.
        timeline_->advance(60000);
        QTRY_COMPARE(
            prompts.messages,
            QStringList{"Die Zentrale hat nicht vollständig geantwortet; es wurde nichts verglichen."});
        // A late answer is no comparison either.
        answer(unitHoldingTheCurrentData());
        // 50 ms gives the 10 ms watch several chances to catch a window, had one opened.
        QTest::qWait(50);
        QVERIFY(!shown_.has_value());
    }
};

QTEST_MAIN(UnitCheckTest)
#include "unit_check_test.moc"

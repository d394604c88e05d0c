/*
 * Drives MainWindow's serial transfer commands against a fake device and a manual timeline.
 * Covered are login through the dialog, login state and menu enabling taken from the unit's
 * acknowledgements, the transfer items that refuse without a login and then send one frame each,
 * read all, write all with its question and progress, the refusal of commands while a frame is on
 * its way, and the progress bar. makeWindow keeps non-owning pointers to the fake device and
 * timeline, acknowledge injects the unit's answers, and answerLoginDialog fills the modal login
 * dialog from a timer.
 */
#include "app/main_window.h"
#include "core/model/image_layout.h"
#include "core/protocol/frames.h"
#include "support/fake_serial_device.h"
#include "support/manual_timeline.h"
#include "support/recording_prompts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// The only port the fake device can open by default, also listed in PortDirectory.
const QString kPort = QStringLiteral("/dev/ttyUSB0");
}

class TransferCommandsTest : public QObject {
    Q_OBJECT

    FakeSerialDevice* device_ = nullptr;
    // Non-owning, like device_: replaced on each makeWindow and valid only while the latest window
    // lives.
    ManualTimeline* timeline_ = nullptr;

    // openable decides which port names the fake lets open.
    std::unique_ptr<MainWindow> makeWindow(QSet<QString> openable = {kPort}) {
        auto owned = std::make_unique<FakeSerialDevice>(std::move(openable));
        device_ = owned.get();
        auto timeline = std::make_unique<ManualTimeline>();
        timeline_ = timeline.get();
        return std::make_unique<MainWindow>(
            std::make_unique<ComPort>(std::move(owned), PortDirectory({kPort})), std::move(timeline));
    }

    static void trigger(MainWindow& w, const char* name) { w.action(QString::fromLatin1(name))->trigger(); }
    static bool enabled(MainWindow& w, const char* name) {
        return w.action(QString::fromLatin1(name))->isEnabled();
    }
    static bool loginShownGreen(MainWindow& w) {
        // Login counts as shown when the field's style sheet carries the green colour.
        return w.findChild<QLineEdit*>("anmeldetext")->styleSheet().contains("#00c000");
    }
    void acknowledge(frames::Status status) { device_->receive(frames::acknowledgement(status)); }

    // Answers the login dialog once it is open.
    static void answerLoginDialog(const QString& code, QString* offered = nullptr) {
        // Must be scheduled before the trigger, because the trigger blocks inside the dialog's
        // exec. The zero-delay timer then fires within that modal loop, records the offered code,
        // types the new one and accepts with Return.
        QTimer::singleShot(0, [code, offered] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->objectName() == QStringLiteral("frm_anmeldung"));
            auto* field = dialog->findChild<QLineEdit*>("an_Code");
            if (offered)
                *offered = field->text();
            field->setText(code);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }

private slots:
    // The field keeps the typed "12345x", while the login frame carries "123450". The menus unlock
    // only on the unit's Level4 answer, not when the frame is sent.
    void loginThroughTheMenuSendsTheCodeAndTheAnswerUnlocksTheMenus() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        w->findChild<QPushButton*>("schnittstelle_oeffnen")->click();
        answerLoginDialog(QStringLiteral("12345x"));
        trigger(*w, "system_login");
        QCOMPARE(device_->opens, 2); // the port test reopened it
        QCOMPARE(w->codeField().text(), QStringLiteral("12345x"));
        QCOMPARE(device_->writes, QList<QByteArray>{frames::loginFrame(QStringLiteral("123450"))});
        QVERIFY(!enabled(*w, "daten_holen"));

        // The login frame counts as sent before the answer arrives.
        device_->queued = 0;
        acknowledge(frames::Status::Level4);
        QVERIFY(loginShownGreen(*w));
        for (const char* name :
             {"system_logout", "daten_holen", "daten_senden", "Action_Sonvero_Manager_Zentrale_pruefen"})
            QVERIFY2(enabled(*w, name), name);
        QCOMPARE(w->findChild<QLineEdit*>("meldung")->text(), QStringLiteral("angemeldet !"));
        QVERIFY(prompts.messages.isEmpty());

        // The dialog offers the code entered last.
        QString offered;
        answerLoginDialog(QStringLiteral("222222"), &offered);
        trigger(*w, "system_login");
        QCOMPARE(offered, QStringLiteral("12345x"));
    }

    // A Level3 answer also logs in and brings the firmware message. Logout sends its frame at
    // once, but the menus change only when the unit answers NotLoggedIn.
    void answersOfTheUnitSwitchTheLoginStateAndTheMenus() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        w->port().open();
        acknowledge(frames::Status::Level3);
        QVERIFY(loginShownGreen(*w));
        QCOMPARE(prompts.messages,
                 QStringList{QStringLiteral("Es gibt eine neue Firmware für diese Anlage!")});

        trigger(*w, "system_logout");
        QCOMPARE(device_->writes.last(), frames::controlFrame(frames::Control::Logout));
        QVERIFY(enabled(*w, "daten_holen")); // until the unit answers

        acknowledge(frames::Status::NotLoggedIn);
        QVERIFY(!loginShownGreen(*w));
        QVERIFY(!enabled(*w, "system_logout"));
        QVERIFY(!enabled(*w, "daten_holen"));
        QVERIFY(!enabled(*w, "Action_Sonvero_Manager_Zentrale_pruefen"));
        QVERIFY(enabled(*w, "daten_senden")); // any processed frame enables it again
        QCOMPARE(w->findChild<QLineEdit*>("meldung")->text(), QStringLiteral("nicht angemeldet !"));
    }

    // Each item pairs an action with the byte expected at index 1 of the frame it writes. Before
    // the login, every item is refused with the same message and sends nothing. After it, each
    // sends exactly one frame.
    void everyTransferItemSendsItsFrameOnlyAfterALogin() {
        const std::pair<const char*, int> items[] = {
            {"anlage_reset", 0xE0},       {"setze_Datu_Zeit", 0xE2},     {"gruppen_senden", 0xE8},
            {"schaltzeiten_lesen", 0xE0}, {"schaltzeiten_senden", 0xE4}, {"messwerte_auslesen", 0xE0},
            {"messwerte_senden", 0xE3},   {"makros_senden", 0xE9},       {"buch_lesen", 0xE0},
            {"buch_loeschen", 0xE0},
        };
        RecordingPrompts prompts;
        auto w = makeWindow();
        w->port().open();
        for (const auto& [name, code] : items)
            trigger(*w, name);
        QCOMPARE(prompts.messages.size(), int(std::size(items)));
        // The refusal text starts with a space.
        QVERIFY(prompts.messages.count(QStringLiteral(" Nicht angemeldet !")) == int(std::size(items)));
        QVERIFY(device_->sent.isEmpty());

        acknowledge(frames::Status::Level4);
        for (const auto& [name, code] : items) {
            device_->writes.clear();
            trigger(*w, name);
            QCOMPARE(device_->writes.size(), 1);
            QVERIFY2(static_cast<std::uint8_t>(device_->writes.first().at(1)) == code, name);
            // Zeroing the queue and acknowledging with Ok ends each transfer, so the next item is
            // not refused as busy.
            device_->queued = 0;
            acknowledge(frames::Status::Ok);
        }

        // With the port closed nothing goes out and nothing waits to go out later.
        prompts.messages.clear();
        device_->writes.clear();
        // The port is open here, so this click closes it.
        w->findChild<QPushButton*>("schnittstelle_oeffnen")->click();
        trigger(*w, "gruppen_senden");
        trigger(*w, "buch_lesen");
        QCOMPARE(prompts.messages, QStringList(2, QStringLiteral("Schnittstelle prüfen!")));
        QVERIFY(device_->writes.isEmpty());
    }

    // Read all sends two requests, the switching times first and then the system data.
    void readAllAsksForSwitchingTimesAndSystemData() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        w->port().open();
        acknowledge(frames::Status::Level4);
        trigger(*w, "daten_holen");
        QCOMPARE(device_->writes,
                 (QList<QByteArray>{frames::controlFrame(frames::Control::RequestSwitchingTimes),
                                    frames::controlFrame(frames::Control::RequestSystemData)}));
        QVERIFY(prompts.messages.isEmpty());
    }

    // "Nein" to the question writes nothing. "Ja" runs the whole write under the same tick loop as
    // Manager::writeAll: 80 frames, the end reported in the status label, and a progress bar that
    // rises and then drops back to 0.
    void writeAllRunsFromTheMenuAfterTheQuestionAndTellsTheEnd() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        w->port().open();
        acknowledge(frames::Status::Level4);
        prompts.answerYes = false;
        trigger(*w, "daten_senden");
        QCOMPARE(prompts.questions, QStringList{QStringLiteral("Daten wirklich schreiben?")});
        QVERIFY(device_->writes.isEmpty());

        prompts.answerYes = true;
        trigger(*w, "daten_senden");
        auto* progress = w->findChild<QProgressBar*>("fortschritt");
        int answered = 0;
        int largestProgress = 0;
        // The 200-tick cap keeps the loop finite if the writer never finishes.
        for (int tick = 0; tick < 200 && w->session().writeAll().running(); ++tick) {
            device_->queued = 0;
            for (; answered < device_->writes.size(); ++answered)
                acknowledge(frames::Status::Ok);
            timeline_->advance(w->session().writeAll().intervalMs());
            largestProgress = std::max(largestProgress, progress->value());
        }
        QCOMPARE(device_->writes.size(), 80);
        QCOMPARE(w->findChild<QLabel*>("status_ser_aktiv")->text(), QStringLiteral("Systemdaten gesendet"));
        QCOMPARE(progress->value(), 0);
        QVERIFY(largestProgress > 0);
        QVERIFY(prompts.messages.isEmpty());
    }

    // The group transfer's frame stays queued, so it is still on its way. Every command stays
    // enabled but is refused with the waiting message, without a question or a port reopen.
    // Closing the port during the transfer asks first; "Nein" keeps it open.
    void whileAFrameIsOnItsWayEveryCommandIsRefusedAndClosingThePortAsksFirst() {
        const char* commands[] = {
            "system_login",        "system_logout",      "daten_holen",      "daten_senden",
            "anlage_reset",        "setze_Datu_Zeit",    "gruppen_senden",   "schaltzeiten_lesen",
            "schaltzeiten_senden", "messwerte_auslesen", "messwerte_senden", "makros_senden",
            "buch_lesen",          "buch_loeschen",
        };
        RecordingPrompts prompts;
        auto w = makeWindow();
        auto* button = w->findChild<QPushButton*>("schnittstelle_oeffnen");
        button->click();
        acknowledge(frames::Status::Level4);
        trigger(*w, "gruppen_senden"); // 13 s on the line
        // Baseline, showing that no refused command reopened the port.
        const int opens = device_->opens;
        for (const char* name : commands) {
            QVERIFY2(enabled(*w, name), name);
            trigger(*w, name);
        }
        QCOMPARE(prompts.messages,
                 QStringList(int(std::size(commands)),
                             QStringLiteral("Bitte warten: Eine Übertragung zur Zentrale läuft noch.")));
        QVERIFY(prompts.questions.isEmpty()); // not even "Daten wirklich schreiben?"
        QCOMPARE(device_->writes.size(), 1);
        QCOMPARE(device_->opens, opens);

        const QString question =
            QStringLiteral("Eine Übertragung läuft noch. Abbrechen und die Schnittstelle schließen?");
        prompts.answerYes = false;
        button->click();
        QCOMPARE(prompts.questions, QStringList{question});
        QVERIFY(w->port().isOpen());
        prompts.answerYes = true;
        button->click();
        QVERIFY(!w->port().isOpen());
        // Closing resets the button label.
        QCOMPARE(button->text(), QStringLiteral("Schnittstelle öffnen"));

        // With nothing on its way the button closes at once.
        button->click();
        prompts.questions.clear();
        button->click();
        QVERIFY(!w->port().isOpen());
        QVERIFY(prompts.questions.isEmpty());
    }

    // While the fake still holds the frame queued, the bar stays at 0 even after 3000 ms. Once the
    // queue is zeroed, the next 100 ms move it to between 2800 and 3000 of the group area's size.
    // After 20000 more ms the transfer has ended, so the bar is back at 0 and the status reports
    // OK.
    void theProgressBarShowsTheBytesOnTheLine() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        w->port().open();
        acknowledge(frames::Status::Level4);
        auto* progress = w->findChild<QProgressBar*>("fortschritt");
        trigger(*w, "gruppen_senden");
        QCOMPARE(progress->maximum(), layout::kGroupAreaLast - layout::kGroupsFirst);
        timeline_->advance(3000);
        QCOMPARE(progress->value(), 0);
        device_->queued = 0;
        timeline_->advance(100);
        QVERIFY(progress->value() > 2800 && progress->value() < 3000);
        timeline_->advance(20000);
        QCOMPARE(progress->value(), 0);
        QCOMPARE(w->findChild<QLabel*>("status_ser_aktiv")->text(), QStringLiteral("Sende Gruppendaten OK"));
    }
};

QTEST_MAIN(TransferCommandsTest)
#include "transfer_commands_test.moc"

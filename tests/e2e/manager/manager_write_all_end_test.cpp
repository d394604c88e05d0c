#include "app/main_window.h"
#include "support/device_link.h"
#include "support/manager_login.h"
#include "support/recording_prompts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// How "Systemdaten schreiben" leaves the main window, for every way the sequence can end: the bar, both
// status texts and the menus show the end and nothing of an earlier step, and the next command gets
// through. The simulated unit runs without line rate, so every answer comes before the modelled line
// time of its frame has passed.
namespace {
using Outcome = ProtocolEvents::Outcome;

// What happens before "Systemdaten schreiben" besides the login.
enum class Setup {
    None,
    // The unit granted level 3, the program sends the amplifier rows of level 4: the unit refuses row 1.
    RowsTooLong,
    // The unit has forgotten the login that the program still counts on.
    UnitForgotLogin,
    // The user closes the port ("Ja" to the question) while the first amplifier row is on its way.
    UserClosesPort,
};

// The command tried right after the end.
enum class Next {
    ReadAll,
    LogIn,
    // The port was closed: open it with the button, then read.
    ReopenAndReadAll,
    // The device went away: a new unit comes back under the same name; open and log in.
    ReconnectAndLogIn,
};

constexpr int kSpeedUp = 20;
constexpr int kTimeoutMs = 60000;
const QString kWait = QStringLiteral("Bitte warten: Eine Übertragung zur Zentrale läuft noch.");
const QString kStopped = QStringLiteral("Systemdaten schreiben abgebrochen: ");
} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Next)

class ManagerWriteAllEndTest : public QObject {
    Q_OBJECT

    static QAction* action(MainWindow& w, const char* name) { return w.action(QString::fromLatin1(name)); }
    static QString shown(MainWindow& w, const char* label) { return w.findChild<QLabel*>(label)->text(); }
    // The bar's value and maximum and both status texts.
    static QStringList shownState(MainWindow& w) {
        auto* bar = w.findChild<QProgressBar*>("fortschritt");
        return {QString::number(bar->value()), QString::number(bar->maximum()), shown(w, "status_meldung"),
                shown(w, "status_ser_aktiv")};
    }
    static QPushButton* openButton(MainWindow& w) {
        return w.findChild<QPushButton*>("schnittstelle_oeffnen");
    }

    // Opens the port if it is closed, logs in and waits for the unit's answer.
    static void logIn(MainWindow& w, const QString& code) {
        if (!w.port().isOpen())
            openButton(w)->click();
        QVERIFY(w.port().isOpen());
        QSignalSpy answers(&w.session().events(), &ProtocolEvents::acknowledgementReceived);
        logInThroughDialog(w, code);
        QTRY_VERIFY_WITH_TIMEOUT(answers.count() > 0 && w.model().angemeldet, 5000);
    }

    static void prepare(MainWindow& w, Setup setup) {
        switch (setup) {
        case Setup::None:
            break;
        case Setup::RowsTooLong:
            w.model().zugangsebene = QStringLiteral("4");
            break;
        case Setup::UnitForgotLogin: {
            QSignalSpy answers(&w.session().events(), &ProtocolEvents::acknowledgementReceived);
            action(w, "system_logout")->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(answers.count() == 1, 5000);
            w.model().angemeldet = true;
            break;
        }
        case Setup::UserClosesPort:
            QObject::connect(&w.session().events(), &ProtocolEvents::serAktivChanged, &w,
                             [&w](const QString& text) {
                                 if (text == QStringLiteral("Sende AU"))
                                     QTimer::singleShot(0, openButton(w), &QPushButton::click);
                             });
            break;
        }
    }

private slots:
    void endsShowingTheEndAndFreesTheLine_data() {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QString>("code");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("barMaximum");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("serAktiv");
        QTest::addColumn<bool>("loggedIn"); // "Abmelden" and "Systemdaten lesen"
        QTest::addColumn<bool>("portOpen"); // "Anmelden" and the button's caption
        QTest::addColumn<Next>("next");

        const QString level4 = QStringLiteral("444444");
        const QString level3 = QStringLiteral("333333");
        // The tolerances leave the bar's maximum at 512; the end command returns its value to 0.
        QTest::newRow("completed") << QStringList{} << level4 << Setup::None << Outcome::Completed << 512
                                   << QStringLiteral("Toleranz") << QStringLiteral("Systemdaten gesendet")
                                   << true << true << Next::ReadAll;
        // Data frame 60 is call-station row 58, long after every earlier frame has left the line.
        QTest::newRow("no acknowledgement")
            << QStringList{QStringLiteral("--drop-ack"), QStringLiteral("60")} << level4 << Setup::None
            << Outcome::NoAcknowledgement << 72 << QStringLiteral("KSX58")
            << kStopped + QStringLiteral("keine Quittung bei KSX Zeile 58") << true << true << Next::ReadAll;
        // The unit answers the start command "not logged in" already; the bar was never used.
        QTest::newRow("not logged in")
            << QStringList{} << level4 << Setup::UnitForgotLogin << Outcome::NotLoggedIn << 100
            << QStringLiteral("nicht angemeldet !") << kStopped + QStringLiteral("nicht angemeldet bei Start")
            << false << true << Next::LogIn;
        const QString rejected = kStopped + QStringLiteral("AU Zeile 1 dreimal abgelehnt");
        QTest::newRow("rejected three times")
            << QStringList{} << level3 << Setup::RowsTooLong << Outcome::Rejected << 72 << rejected
            << rejected << true << true << Next::ReadAll;
        QTest::newRow("port closed by the user")
            << QStringList{} << level4 << Setup::UserClosesPort << Outcome::PortClosed << 72
            << QStringLiteral("AMP1") << kStopped + QStringLiteral("Schnittstelle geschlossen bei AU Zeile 1")
            << true << false << Next::ReopenAndReadAll;
        // 30000 bytes both ways end the line inside call-station row 66.
        QTest::newRow("device lost") << QStringList{QStringLiteral("--hangup-after"), QStringLiteral("30000")}
                                     << level4 << Setup::None << Outcome::PortClosed << 72
                                     << QStringLiteral("KSX66")
                                     << kStopped +
                                            QStringLiteral("Schnittstelle geschlossen bei KSX Zeile 66")
                                     << true << false << Next::ReconnectAndLogIn;
    }

    void endsShowingTheEndAndFreesTheLine() {
        QFETCH(QStringList, faults);
        QFETCH(QString, code);
        QFETCH(Setup, setup);
        QFETCH(Outcome, outcome);
        QFETCH(int, barMaximum);
        QFETCH(QString, meldung);
        QFETCH(QString, serAktiv);
        QFETCH(bool, loggedIn);
        QFETCH(bool, portOpen);
        QFETCH(Next, next);

        DeviceLink device;
        auto simulator = std::make_unique<SimulatorProcess>(faults);
        QVERIFY(device.pointAt(*simulator));
        RecordingPrompts prompts;
        const std::unique_ptr<MainWindow> manager = managerOnDevice(device.path(), kSpeedUp);
        MainWindow& w = *manager;
        logIn(w, code);
        prepare(w, setup);

        QSignalSpy finished(&w.session().events(), &ProtocolEvents::writeAllFinished);
        QStringList atTheEnd;
        QObject::connect(&w.session().events(), &ProtocolEvents::writeAllFinished, &w,
                         [&] { atTheEnd = shownState(w); });
        action(w, "daten_senden")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, kTimeoutMs);
        QCOMPARE(finished.at(0).at(0).value<Outcome>(), outcome);
        // Whatever the sequence sent has left the line or was dropped with the port: nothing of it can
        // change the window any more.
        const LineSender& sender = w.session().sender();
        QTRY_VERIFY_WITH_TIMEOUT(!sender.framesInFlight() && !sender.portHoldsBytes(), kTimeoutMs);

        const QStringList expected{QStringLiteral("0"), QString::number(barMaximum), meldung, serAktiv};
        QCOMPARE(atTheEnd, expected);
        QCOMPARE(shownState(w), expected);
        QCOMPARE(w.findChild<QLineEdit*>("meldung")->text(), meldung);
        QCOMPARE(w.findChild<QLineEdit*>("ser_aktiv")->text(), serAktiv);
        QCOMPARE(action(w, "system_logout")->isEnabled(), loggedIn);
        QCOMPARE(action(w, "daten_holen")->isEnabled(), loggedIn);
        QVERIFY(action(w, "daten_senden")->isEnabled());
        QCOMPARE(action(w, "system_login")->isEnabled(), portOpen);
        QCOMPARE(openButton(w)->text(), portOpen ? QStringLiteral("Schnittstelle schließen")
                                                 : QStringLiteral("Schnittstelle öffnen"));

        prompts.messages.clear();
        QSignalSpy responses(&w.session().events(), &ProtocolEvents::responseReceived);
        switch (next) {
        case Next::ReadAll:
            action(w, "daten_holen")->trigger();
            break;
        case Next::ReopenAndReadAll:
            openButton(w)->click();
            action(w, "daten_holen")->trigger();
            break;
        case Next::ReconnectAndLogIn:
            QVERIFY(simulator->waitForExit(5000));
            simulator = std::make_unique<SimulatorProcess>();
            QVERIFY(device.pointAt(*simulator));
            [[fallthrough]];
        case Next::LogIn:
            logIn(w, QStringLiteral("444444"));
            break;
        }
        QVERIFY2(!prompts.messages.contains(kWait), qPrintable(prompts.messages.join(QStringLiteral(" | "))));
        if (next == Next::ReadAll || next == Next::ReopenAndReadAll)
            QTRY_VERIFY_WITH_TIMEOUT(responses.count() == 2, 10000);
    }
};

QTEST_MAIN(ManagerWriteAllEndTest)
#include "manager_write_all_end_test.moc"

/*
 * Tests the single transfers a session starts: which frames reach the fake device and with which
 * bytes, what the user is told when the login or the port is missing, and how the progress bar and
 * the status text follow a frame's line time. A frame handed to the port shows up in the device's
 * writes at once, but counts as passed on only after drainPort. The timeline is moved by hand, and
 * line time is reckoned from the hand-over at 960 bytes a second. Answers come from acknowledge
 * and acknowledgeSent, and an answer counts only once its frame has left the port's queue.
 */
#include "core/model/image_layout.h"
#include "core/protocol/line_sender.h"
#include "protocol_fixture.h"

#include <functional>

namespace {
using frames::Control;

// Builds the expected bytes of a control command with frames::controlFrame, so the tests compare
// which command went out and not how it is encoded.
QByteArray control(Control command) {
    return frames::controlFrame(command);
}

class TransfersTest : public ProtocolFixture {
protected:
    Transfers& transfers() { return session->transfers(); }
};

// A named step for the table-driven tests: name labels failure messages, and run starts the
// operation and returns whether it was accepted.
struct Operation {
    const char* name;
    std::function<bool(Transfers&)> run;
};

// Every operation that needs a login, and the port it found open.
const Operation kLoginOperations[] = {
    {"groups", [](Transfers& t) { return t.sendGroups(); }},
    {"macros", [](Transfers& t) { return t.sendMacros(); }},
    {"switching times", [](Transfers& t) { return t.sendSwitchingTimes(); }},
    {"tolerances", [](Transfers& t) { return t.sendTolerances(); }},
    {"clock", [](Transfers& t) { return t.setClock(QDateTime::currentDateTime()); }},
    {"read switching times", [](Transfers& t) { return t.requestSwitchingTimes(); }},
    {"read measured values", [](Transfers& t) { return t.requestMeasuredValues(); }},
    {"read logbook", [](Transfers& t) { return t.requestLogbook(); }},
    {"reset logbook", [](Transfers& t) { return t.resetLogbook(); }},
    {"reset installation", [](Transfers& t) { return t.resetInstallation(); }},
};

// All ten operations are refused with the same notice, compared exactly, leading space included,
// and the device's sent list stays empty across all of them.
TEST_F(TransfersTest, WithoutALoginNothingIsSentAndTheUserIsTold) {
    for (const Operation& op : kLoginOperations) {
        log.clear();
        EXPECT_FALSE(op.run(transfers())) << op.name;
        EXPECT_EQ(log.notices, QStringList{" Nicht angemeldet !"}) << op.name;
    }
    EXPECT_TRUE(device->sent.isEmpty());
}

// The port is closed after a login. Each operation must fail with the port notice, set no status
// text and leave the image untouched, so nothing is packed for a send that cannot go out.
TEST_F(TransfersTest, OnAClosedPortNothingIsSentOrKeptForLater) {
    logIn();
    port->close();
    const Operation logout{"logout", [](Transfers& t) { return t.logout(); }};
    for (const Operation& op : kLoginOperations) {
        log.clear();
        // Copy of the whole image, compared after the call to show that the operation packed
        // nothing into it.
        const auto image = model.systemdaten;
        EXPECT_FALSE(op.run(transfers())) << op.name;
        EXPECT_EQ(log.notices, QStringList{"Schnittstelle prüfen!"}) << op.name;
        EXPECT_TRUE(log.serAktiv.isEmpty()) << op.name;
        EXPECT_TRUE(model.systemdaten == image) << op.name;
    }
    EXPECT_FALSE(logout.run(transfers()));
    // Reopening the port and letting a minute pass shows that no refused frame was kept to go out
    // later.
    port->open();
    timeline.advance(60000);
    EXPECT_TRUE(device->sent.isEmpty());
}

TEST_F(TransfersTest, RequestsAndResetsSendTheirControlCommand) {
    logIn();
    // Indices 5 to 9 pick the request and reset entries of kLoginOperations by position, so
    // reordering that table breaks this pairing.
    const std::pair<Operation, Control> cases[] = {
        {kLoginOperations[5], Control::RequestSwitchingTimes},
        {kLoginOperations[6], Control::RequestMeasuredValues},
        {kLoginOperations[7], Control::RequestLogbook},
        {kLoginOperations[8], Control::ResetLogbook},
        {kLoginOperations[9], Control::ResetInstallation},
        {{"logout", [](Transfers& t) { return t.logout(); }}, Control::Logout},
    };
    for (const auto& [op, command] : cases) {
        device->writes.clear();
        EXPECT_TRUE(op.run(transfers())) << op.name;
        EXPECT_EQ(device->writes, QList<QByteArray>{control(command)}) << op.name;
        // Each frame is answered so that the next command is not refused while this one is still
        // awaited.
        acknowledgeSent();
    }
}

// The logout frame alone changes nothing: angemeldet stays true and no access change is logged.
// Only the unit's NotLoggedIn answer clears the login.
TEST_F(TransfersTest, LogoutChangesNothingUntilTheUnitAnswers) {
    logIn();
    EXPECT_TRUE(transfers().logout());
    EXPECT_TRUE(model.angemeldet);
    EXPECT_TRUE(log.access.isEmpty());
    acknowledge(frames::Status::NotLoggedIn);
    EXPECT_FALSE(model.angemeldet);
}

// The login opens a closed port by itself. The expected frame is written out by hand, its last
// byte a sum modulo 256, and angemeldet stays false because only the unit's answer logs in.
TEST_F(TransfersTest, LoginOpensAClosedPortAndSendsTheDigitValues) {
    port->close();
    EXPECT_TRUE(transfers().einloggen(QStringLiteral("98765a")));
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(device->writes, QList<QByteArray>{QByteArray::fromHex("F2E008010908070605") +
                                                QByteArray(1, '\0') + QByteArray(1, char((219 + 35) % 256))});
    EXPECT_FALSE(model.angemeldet);
}

TEST_F(TransfersTest, ALoginOnAPortThatWillNotOpenIsRefused) {
    // The test builds its own port, session and log on a device given an empty set, so the
    // fixture's working port plays no part.
    auto owned = std::make_unique<FakeSerialDevice>(QSet<QString>{});
    FakeSerialDevice& dead = *owned;
    ComPort deadPort(std::move(owned), PortDirectory({kPortPath}));
    ProtocolSession deadSession(model, deadPort, timeline);
    EventLog deadLog;
    deadLog.attach(deadSession.events());
    // The login and a later readAll both fail with the port notice, and nothing reaches the
    // device.
    EXPECT_FALSE(deadSession.transfers().einloggen(QStringLiteral("123456")));
    EXPECT_EQ(deadLog.notices, QStringList{"Schnittstelle prüfen!"});
    EXPECT_FALSE(deadSession.transfers().readAll());
    EXPECT_TRUE(dead.sent.isEmpty());
}

TEST_F(TransfersTest, APortTestRefusedForLackOfRightsSaysWhyAndWhatToDo) {
    auto owned = std::make_unique<FakeSerialDevice>(QSet<QString>{});
    // NoPermission makes the open fail for lack of rights. The notice then gets a second line that
    // names the port path and the group the user must join.
    owned->failure = SerialDevice::OpenFailure::NoPermission;
    ComPort deniedPort(std::move(owned), PortDirectory({kPortPath}));
    ProtocolSession deniedSession(model, deniedPort, timeline);
    EventLog deniedLog;
    deniedLog.attach(deniedSession.events());
    EXPECT_FALSE(deniedSession.transfers().readAll());
    EXPECT_EQ(deniedLog.notices, QStringList{"Schnittstelle prüfen!\nKeine Berechtigung für /dev/ttyUSB0. "
                                             "Benutzer in die Gruppe „dialout“ aufnehmen und neu anmelden."});
}

// readAll is allowed without a login: it warns, then still sends the system data request. With a
// login it asks for the switching times first and the system data second.
TEST_F(TransfersTest, ReadAllAsksForTheSystemDataEvenWithoutALogin) {
    EXPECT_TRUE(transfers().readAll());
    EXPECT_EQ(log.notices, QStringList{" Nicht angemeldet !"});
    EXPECT_EQ(device->writes, QList<QByteArray>{control(Control::RequestSystemData)});
    EXPECT_EQ(device->opens, 2); // the port test closed and reopened it

    drainPort();
    logIn();
    device->writes.clear();
    EXPECT_TRUE(transfers().readAll());
    EXPECT_EQ(device->writes, (QList<QByteArray>{control(Control::RequestSwitchingTimes),
                                                 control(Control::RequestSystemData)}));
}

// The bytes follow the given time, not the system clock. After F2 E2 come 59, 23, 29, 7 for the
// Sunday, 12 and 24 in hex, and the checksum adds the same bytes in decimal, with 242 and 226 for
// the header.
TEST_F(TransfersTest, SetClockSendsTheGivenLocalTime) {
    logIn();
    const QDateTime sunday(QDate(2024, 12, 29), QTime(23, 59));
    EXPECT_TRUE(transfers().setClock(sunday));
    EXPECT_EQ(device->writes,
              QList<QByteArray>{QByteArray::fromHex("F2E23B171D070C18") +
                                QByteArray(1, char((242 + 226 + 59 + 23 + 29 + 7 + 12 + 24) % 256))});
}

// gruppendaten(1,1) can reach the first payload byte only if sendGroups packs the group table into
// the image first. Its value 0xF2, equal to the frame's first byte, goes out as is. The byte at
// kGroupAreaLast shows that the frame ends with the group area: 2 + 12800 + 1 bytes.
TEST_F(TransfersTest, GroupsArePackedFirstAndSentAsTheWholeArea) {
    logIn();
    model.gruppendaten(1, 1) = 0xF2;
    model.systemdaten(layout::kGroupAreaLast) = 0x42;
    EXPECT_TRUE(transfers().sendGroups());
    ASSERT_EQ(device->writes.size(), 1);
    const QByteArray frame = device->writes.first();
    ASSERT_EQ(frame.size(), 2 + 12800 + 1);
    EXPECT_EQ(frame.left(3), QByteArray::fromHex("F2E8F2"));
    EXPECT_EQ(frame.at(frame.size() - 2), 0x42);
    EXPECT_EQ(static_cast<std::uint8_t>(frame.back()), frames::checksum(frame.chopped(1)));
    EXPECT_EQ(log.serAktiv, QStringList{"Sende Gruppendaten"});
}

// 300 does not fit a byte. The check covers unit_daten for macros and groups too, so both sends
// stop with a notice naming the value, and nothing reaches the device.
TEST_F(TransfersTest, ACellThatFitsNoByteStopsTheSendBeforeAnythingLeaves) {
    logIn();
    model.unit_daten(3, 1) = 300;
    EXPECT_FALSE(transfers().sendMacros());
    EXPECT_FALSE(transfers().sendGroups());
    EXPECT_EQ(log.notices.size(), 2);
    EXPECT_TRUE(log.notices.first().contains(QStringLiteral("300")));
    EXPECT_TRUE(device->sent.isEmpty());
}

// gongzeiten(1,1) and gongzeiten(256,4) are the first and last payload bytes of the 1024-byte
// table, at indices 2 and 1025. The tolerances frame carries messwerte(1,4,1) and
// messwerte(512,4,1) at indices 2 and 513.
TEST_F(TransfersTest, SwitchingTimesAndTolerancesGoOutFromTheirTables) {
    logIn();
    model.gongzeiten(1, 1) = 6;
    model.gongzeiten(256, 4) = 59;
    model.messwerte(1, 4, 1) = 20;
    model.messwerte(512, 4, 1) = 255;
    EXPECT_TRUE(transfers().sendSwitchingTimes());
    // The switching times are answered so that the tolerances are not refused.
    acknowledgeSent();
    EXPECT_TRUE(transfers().sendTolerances());
    ASSERT_EQ(device->writes.size(), 2);
    const QByteArray times = device->writes[0];
    const QByteArray tolerances = device->writes[1];
    ASSERT_EQ(times.size(), 2 + 1024 + 1);
    EXPECT_EQ(times.left(3), QByteArray::fromHex("F2E406"));
    EXPECT_EQ(times.at(1025), 59);
    ASSERT_EQ(tolerances.size(), 2 + 512 + 1);
    EXPECT_EQ(tolerances.left(3), QByteArray::fromHex("F2E314"));
    EXPECT_EQ(static_cast<std::uint8_t>(tolerances.at(513)), 255);
    for (const QByteArray& frame : {times, tolerances})
        EXPECT_EQ(static_cast<std::uint8_t>(frame.back()), frames::checksum(frame.chopped(1)));
}

// The bar's maximum is 12799, and the bar stays at 0 while the port holds the frame. Line time
// counts from the hand-over, so 100 ms after the drain at 5000 ms it shows about 5100 × 0.96 =
// 4896 bytes less the 2 header bytes. The frame needs 13337 ms: at 13100 ms the bar is short of
// full, and at 13500 ms it is back at 0 with the OK text, although no answer came.
TEST_F(TransfersTest, ProgressFollowsTheBytesThatLeftTheLineNotThoseHandedOver) {
    logIn();
    EXPECT_TRUE(transfers().sendGroups()); // 12803 bytes: about 13.3 s on the line
    EXPECT_EQ(log.progressMaxima, QList<int>{12799});
    timeline.advance(5000);
    EXPECT_EQ(log.progressValues.last(), 0) << "the port still holds every byte";
    EXPECT_EQ(log.serAktiv.last(), QStringLiteral("Sende Gruppendaten"));

    drainPort();
    timeline.advance(100);
    const int afterFiveSeconds = log.progressValues.last();
    EXPECT_NEAR(afterFiveSeconds, 5100 * 0.96 - 2, 2);
    timeline.advance(8000);
    EXPECT_EQ(log.serAktiv.last(), QStringLiteral("Sende Gruppendaten"));
    EXPECT_LT(log.progressValues.last(), 12799);
    timeline.advance(400);
    EXPECT_EQ(log.progressValues.last(), 0);
    // Each value before the final reset to 0 must rise or stay the same.
    EXPECT_TRUE(std::is_sorted(log.progressValues.begin(), log.progressValues.end() - 1));
    EXPECT_EQ(log.serAktiv.last(), QStringLiteral("Sende Gruppendaten OK"));
}

TEST_F(TransfersTest, TheAnswerSettlesTheBarAndTheTextOfItsFrameAtOnce) {
    // A unit behind a faster line or a buffering adapter answers before the frame's line time has
    // passed: nothing of the frame may come after its answer.
    struct Case {
        const char* name;
        std::function<bool(Transfers&)> send;
        // The bar value at the answer: 0 for groups and macros, and a full 512 for tolerances,
        // which also set no status text.
        int barAtTheAnswer;
        QStringList serAktiv;
    };
    const Case cases[] = {
        {"groups",
         [](Transfers& t) { return t.sendGroups(); },
         0,
         {"Sende Gruppendaten", "Sende Gruppendaten OK"}},
        {"macros",
         [](Transfers& t) { return t.sendMacros(); },
         0,
         {"Sende Makrodaten", "Sende Makrodaten OK"}},
        {"tolerances", [](Transfers& t) { return t.sendTolerances(); }, 512, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logIn();
        ASSERT_TRUE(c.send(transfers()));
        timeline.advance(1000);
        acknowledge(frames::Status::Ok); // the port still holds the frame: an answer to something earlier
        EXPECT_EQ(log.serAktiv, c.serAktiv.mid(0, 1));
        drainPort();
        // Only this answer, after the frame has left the port, settles the transfer: the texts are
        // complete, the bar is at its final value, and the line is idle although its line time has
        // not passed.
        acknowledge(frames::Status::Ok);
        EXPECT_EQ(log.serAktiv, c.serAktiv);
        EXPECT_EQ(log.progressValues.last(), c.barAtTheAnswer);
        EXPECT_TRUE(session->sender().lineIdle());
        // Snapshot at the answer. 20 s later, nothing from the frame's remaining line time may
        // have been added.
        const EventLog atTheAnswer = log;
        timeline.advance(20000);
        EXPECT_EQ(log.progressValues, atTheAnswer.progressValues);
        EXPECT_EQ(log.serAktiv, atTheAnswer.serAktiv);
    }
}

// Closing the port 3 s into the groups frame drops the bar to 0. The OK text never follows, even
// after the line time, and the line counts as idle.
TEST_F(TransfersTest, AFrameCutOffByAClosedPortNeverReportsSuccess) {
    logIn();
    EXPECT_TRUE(transfers().sendGroups());
    drainPort();
    timeline.advance(3000);
    ASSERT_GT(log.progressValues.last(), 0);
    port->close();
    EXPECT_EQ(log.progressValues.last(), 0);
    timeline.advance(20000);
    EXPECT_EQ(log.serAktiv, QStringList{"Sende Gruppendaten"});
    EXPECT_TRUE(session->sender().lineIdle());
}

// Switching times count 4-byte entries: 500 ms is about 480 bytes, so about 120 entries. By 1200
// ms the 1070 ms have passed and the bar is at 0. The tolerances bar instead ends full at 512 and
// stays there.
TEST_F(TransfersTest, TolerancesLeaveTheBarFullAndSwitchingTimesCountEntries) {
    logIn();
    drainPort();
    EXPECT_TRUE(transfers().sendSwitchingTimes());
    drainPort();
    timeline.advance(500); // 1027 bytes take 1070 ms
    EXPECT_NEAR(log.progressValues.last(), 500 * 0.96 / 4, 2);
    timeline.advance(700);
    EXPECT_EQ(log.progressValues.last(), 0);
    acknowledge(frames::Status::Ok);
    EXPECT_TRUE(transfers().sendTolerances());
    drainPort();
    timeline.advance(1000);
    EXPECT_EQ(log.progressMaxima.last(), 512);
    EXPECT_EQ(log.progressValues.last(), 512);
}

// Macros take 4083 bytes, 4253.1 ms. While the port holds the frame, the line is busy however long
// it waits. Drained after 10 s, it is idle at once, since the line time counts from the hand-over.
// Drained right away, it is busy at 4250 ms and idle only at 4254 ms.
TEST_F(TransfersTest, TheLineIsIdleOnlyWhenThePortIsEmptyAndTheLineTimeHasPassed) {
    logIn();
    const LineSender& sender = session->sender();
    EXPECT_TRUE(sender.lineIdle());
    transfers().sendMacros(); // 4083 bytes: 4253 ms
    timeline.advance(10000);
    EXPECT_FALSE(sender.lineIdle());
    drainPort();
    EXPECT_TRUE(sender.lineIdle());

    // The first macros frame is answered so that the second send is not refused.
    acknowledge(frames::Status::Ok);
    transfers().sendMacros();
    drainPort();
    timeline.advance(4250);
    EXPECT_FALSE(sender.lineIdle());
    timeline.advance(4);
    EXPECT_TRUE(sender.lineIdle());
}
} // namespace

#include "protocol_fixture.h"

#include <functional>

// One transfer at a time: what the session refuses while a frame of ours or its answer is on its way,
// and when the line is free again.
namespace {
using frames::Status;

const QString kWait = QStringLiteral("Bitte warten: Eine Übertragung zur Zentrale läuft noch.");

struct Command {
    const char* name;
    std::function<bool(ProtocolSession&)> run;
};

// Every command that would send or test the port.
const Command kCommands[] = {
    {"port test", [](ProtocolSession& s) { return s.transfers().testPort(); }},
    {"login", [](ProtocolSession& s) { return s.transfers().einloggen(QStringLiteral("444444")); }},
    {"logout", [](ProtocolSession& s) { return s.transfers().logout(); }},
    {"read all", [](ProtocolSession& s) { return s.transfers().readAll(); }},
    {"write all",
     [](ProtocolSession& s) {
         return s.writeAll().begin([] {
             ADD_FAILURE() << "asked before the guard";
             return true;
         });
     }},
    {"groups", [](ProtocolSession& s) { return s.transfers().sendGroups(); }},
    {"macros", [](ProtocolSession& s) { return s.transfers().sendMacros(); }},
    {"switching times", [](ProtocolSession& s) { return s.transfers().sendSwitchingTimes(); }},
    {"tolerances", [](ProtocolSession& s) { return s.transfers().sendTolerances(); }},
    {"clock", [](ProtocolSession& s) { return s.transfers().setClock(QDateTime::currentDateTime()); }},
    {"read switching times", [](ProtocolSession& s) { return s.transfers().requestSwitchingTimes(); }},
    {"read measured values", [](ProtocolSession& s) { return s.transfers().requestMeasuredValues(); }},
    {"read logbook", [](ProtocolSession& s) { return s.transfers().requestLogbook(); }},
    {"reset logbook", [](ProtocolSession& s) { return s.transfers().resetLogbook(); }},
    {"reset installation", [](ProtocolSession& s) { return s.transfers().resetInstallation(); }},
};

// Milliseconds that bytes need on the line at 960 bytes a second, rounded up.
qint64 lineMs(qint64 bytes) {
    return (bytes * 1000 + 959) / 960;
}

class TransferGuardTest : public ProtocolFixture {
protected:
    const TransferGuard& guard() const { return session->guard(); }

    // Every command is refused with the notice, and none touches the port.
    void expectEveryCommandRefused() {
        for (const Command& command : kCommands) {
            SCOPED_TRACE(command.name);
            log.clear();
            const qsizetype written = device->writes.size();
            const int opens = device->opens;
            EXPECT_FALSE(command.run(*session));
            EXPECT_EQ(log.notices, QStringList{kWait});
            EXPECT_EQ(device->writes.size(), written);
            EXPECT_EQ(device->opens, opens);
            EXPECT_TRUE(port->isOpen());
        }
    }

    // Moves the clock to untilMs; a streaming peer sends junk all the while, never a frame.
    void passTime(qint64 untilMs, bool streaming) {
        while (timeline.nowMs() < untilMs) {
            timeline.advance(std::min<qint64>(100, untilMs - timeline.nowMs()));
            if (streaming)
                receive(QByteArray::fromHex("00FF55F2EA"));
        }
    }
};

TEST_F(TransferGuardTest, WhileAFrameOrItsAnswerIsOnItsWayEveryCommandIsRefusedBeforeItTouchesThePort) {
    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    const Ending endings[] = {
        {"answered", [this] { acknowledgeSent(); }},
        {"port closed", [this] { port->close(), port->open(); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        logIn();
        ASSERT_TRUE(session->transfers().sendGroups()); // 12803 bytes: 13.3 s on the line
        {
            SCOPED_TRACE("in the port's queue, with an answer that cannot be its own");
            acknowledge(Status::Ok);
            expectEveryCommandRefused();
        }
        {
            SCOPED_TRACE("on the line");
            drainPort();
            timeline.advance(5000);
            expectEveryCommandRefused();
        }
        {
            SCOPED_TRACE("left the line, answer awaited");
            timeline.advance(12000);
            ASSERT_TRUE(session->sender().lineIdle());
            expectEveryCommandRefused();
        }
        ending.end();
        EXPECT_FALSE(guard().busy());
        log.clear();
        EXPECT_TRUE(session->transfers().testPort());
        EXPECT_TRUE(log.notices.isEmpty());
    }
}

TEST_F(TransferGuardTest, AnAnswerThatNeverComesHoldsTheLineForABoundedTime) {
    struct Case {
        const char* name;
        std::function<bool(Transfers&)> start;
        int frameBytes;
        int answerBytes;
        int marginMs;
    };
    const Case cases[] = {
        {"groups", [](Transfers& t) { return t.sendGroups(); }, 12803, 4, 5000},
        {"tolerances", [](Transfers& t) { return t.sendTolerances(); }, 515, 4, 20000},
        {"read all", [](Transfers& t) { return t.readAll(); }, 10, 1027 + 51971, 5000},
    };
    logIn();
    // Where the pacing runs faster than real time, the unit's margin stays real.
    for (const int scale : {1, 20})
        for (const Case& c : cases) {
            // A silent unit is given up after the margin; a peer that never stops sending junk once the
            // answer's line time and the margin have passed.
            for (const bool streaming : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (streaming ? ", streaming peer" : ", silent unit") +
                             ", scale " + std::to_string(scale));
                timeline.setUnitWaitScale(scale);
                const int marginMs = c.marginMs * scale;
                const qint64 sentAt = timeline.nowMs();
                ASSERT_TRUE(c.start(session->transfers()));
                drainPort();
                // The sender sees the frame gone at its next look, within 100 ms.
                const qint64 end =
                    sentAt + lineMs(c.frameBytes) + (streaming ? lineMs(c.answerBytes) : 0) + marginMs;
                // A caller that cannot rely on the port passing the frame on ends at the full time anyway.
                EXPECT_NEAR(guard().answersDueByMs(),
                            sentAt + lineMs(c.frameBytes) + lineMs(c.answerBytes) + marginMs, 2);
                passTime(end - 50, streaming);
                EXPECT_TRUE(guard().busy());
                passTime(end + 150, streaming);
                EXPECT_FALSE(guard().busy());
            }
        }
}

TEST_F(TransferGuardTest, AWriteAllHoldsTheLineFromItsStartToItsEnd) {
    logIn();
    ASSERT_TRUE(session->writeAll().begin([] { return true; }));
    qsizetype answered = 0;
    int ticks = 0;
    for (; ticks < 400 && session->writeAll().running(); ++ticks) {
        drainPort();
        for (; answered < device->writes.size(); ++answered)
            acknowledge(Status::Ok);
        // Between two frames of the sequence, with the line idle and nothing awaited.
        EXPECT_FALSE(session->transfers().readAll());
        timeline.advance(session->writeAll().intervalMs());
    }
    EXPECT_EQ(log.outcomes, QList<ProtocolEvents::Outcome>{ProtocolEvents::Outcome::Completed});
    EXPECT_EQ(device->writes.size(), 80);
    EXPECT_EQ(log.notices.count(kWait), ticks);

    drainPort();
    EXPECT_TRUE(session->transfers().readAll());
}
TEST_F(TransferGuardTest, AWriteAllThatGaveUpWaitsForNoAnswerAnyMore) {
    // The sequence gives up ten ticks after the frame left the line, a little before the guard's own
    // margin would end: the user, told that it stopped, must not be asked to wait.
    logIn();
    ASSERT_TRUE(session->writeAll().begin([] { return true; }));
    for (int tick = 0; tick < 400 && session->writeAll().running(); ++tick) {
        drainPort();
        timeline.advance(session->writeAll().intervalMs());
    }
    ASSERT_EQ(log.outcomes, QList<ProtocolEvents::Outcome>{ProtocolEvents::Outcome::NoAcknowledgement});
    EXPECT_FALSE(guard().busy());
    EXPECT_TRUE(session->transfers().readAll());
}
} // namespace

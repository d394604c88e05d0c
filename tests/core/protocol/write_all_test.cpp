/*
 * Tests the write-all sequence, which sends a start command, the settings blocks CU1 and CU2, 71
 * unit rows, macros, groups, switching times and tolerances, then the end command twice, with one
 * frame going out per tick. The fixture plays the central unit: runUnit drains the port, answers
 * each new frame as a script says, and moves time one interval at a time until the sequence stops.
 * kindOf classifies frames, so the expectations compare kinds and sizes. The tests cover resending
 * a rejected frame, giving up after three rejections or after silent ticks counted from a frame's
 * line time, a lost port or login, and the bar and texts at the end.
 */
#include "core/model/image_layout.h"
#include "protocol_fixture.h"

#include <functional>
#include <optional>

namespace {
using frames::Status;
using Outcome = ProtocolEvents::Outcome;

// What a frame of the sequence is, as the central unit sees it.
struct FrameKind {
    // code is the command byte, or the negated sub-command for control frames. row is set only for
    // unit row frames and 0 otherwise, and equality compares both.
    int code;
    int row; // code 231 only
    bool operator==(const FrameKind& other) const { return code == other.code && row == other.row; }
};

// Reads the command byte at index 1. Control frames are told apart by the sub-command at index 3,
// and unit rows by the row at index 2. Negating the sub-command keeps control kinds apart from the
// positive frame codes.
FrameKind kindOf(const QByteArray& frame) {
    const int code = static_cast<std::uint8_t>(frame.at(1));
    if (code == frames::befehl_steuer)
        return {-static_cast<std::uint8_t>(frame.at(3)), 0}; // control commands as negative sub-commands
    return {code, code == frames::befehl_unit ? static_cast<std::uint8_t>(frame.at(2)) : 0};
}

// kStart and kEnd are the control frames whose sub-command byte is 10 and 11.
const FrameKind kStart{-10, 0};
const FrameKind kEnd{-11, 0};
const FrameKind kCu1{frames::befehl_cu1, 0};
const FrameKind kCu2{frames::befehl_cu2, 0};
FrameKind row(int r) {
    return {frames::befehl_unit, r};
}

class WriteAllTest : public ProtocolFixture {
protected:
    using Answer = std::function<std::optional<Status>(const QByteArray& frame)>;

    // Script that answers every frame with Ok.
    static std::optional<Status> acceptAll(const QByteArray&) { return Status::Ok; }

    // Starts the sequence with a confirmation that always agrees.
    bool begin() {
        return session->writeAll().begin([] { return true; });
    }

    // Plays the central unit: the port passes everything on at once, every new frame gets the answer
    // the script gives (none for nullopt), and time moves one tick at a time until the sequence ends.
    void runUnit(const Answer& answer, int maxTicks = 400) {
        // The loop stops after maxTicks even if the sequence still runs, so a sequence that never
        // ends cannot hang the test.
        for (int tick = 0; tick < maxTicks && session->writeAll().running(); ++tick) {
            drainPort();
            answerNewFrames(answer);
            timeline.advance(session->writeAll().intervalMs());
        }
        // One more drain and answer after the loop, so that the frames of the last tick also get
        // their scripted answer.
        drainPort();
        answerNewFrames(answer);
    }

    // answered_ is the index of the first unanswered write. Each test that clears device->writes
    // resets it to 0, or new frames would go unanswered.
    void answerNewFrames(const Answer& answer) {
        for (; answered_ < device->writes.size(); ++answered_)
            if (const std::optional<Status> status = answer(device->writes[answered_]))
                acknowledge(*status);
    }

    // Logs in and starts a write-all; CU1 is handed over at 500 ms and on the line until 23165 ms.
    // Returns at 23000 ms, before any waiting tick could count.
    void startAndPutFirstSettingsBlockOnTheLine() {
        logIn();
        ASSERT_TRUE(begin());
        drainPort();
        // Answering the start command lets the next tick hand over CU1.
        answerNewFrames(acceptAll);
        timeline.advance(500);
        drainPort();
        timeline.advance(22500);
    }

    QList<FrameKind> kinds() const {
        QList<FrameKind> result;
        for (const QByteArray& frame : device->writes)
            result << kindOf(frame);
        return result;
    }

    qsizetype answered_ = 0;
};

TEST_F(WriteAllTest, TheWholeSequenceGoesOutFrameByFrameAtBothLevels) {
    struct Case {
        Status level;
        int amplifierCells;
    };
    for (const Case c : {Case{Status::Level4, 64}, Case{Status::Level3, 53}}) {
        SCOPED_TRACE(c.amplifierCells);
        logIn(c.level);
        device->writes.clear();
        answered_ = 0;
        // Row 1 gets cells 53 and 54. At level 3 only 53 cells go out, so the frame's last cell is
        // 11. At level 4 there are 64 cells, and the last one, never set, is 0.
        model.unit_daten(1, 53) = 11;
        model.unit_daten(1, 54) = 12;
        // Row 41 lies in the 8-cell rows 40 to 43. The test expects its cells to go out as 0 and
        // the model cell to read 0 afterwards.
        model.unit_daten(41, 3) = 9;
        model.unit_daten(71, 288) = -1;
        // 0xF2 as CU1's first byte equals the frame start, and it must still arrive unchanged as
        // the third byte.
        model.systemdaten(layout::kCu1First) = 0xF2;
        ASSERT_TRUE(begin());
        runUnit(acceptAll);

        // Expected kind and size of each frame in order. A row frame is 3 header bytes, its cells
        // and a checksum, e.g. 3 + 64 + 1 = 68 for row 1 at level 4. Cells: rows 1 to 32 by level,
        // 33 to 39 have 15, 40 to 43 have 8, 44 to 47 have 32, 48 to 71 have 288. Start, two
        // blocks, 71 rows, four tables and two ends make 80 frames.
        QList<std::pair<FrameKind, int>> expected{{kStart, 5}, {kCu1, 21758}, {kCu2, 65}};
        for (int r = 1; r <= 71; ++r) {
            const int cells = r <= 32 ? c.amplifierCells : r <= 39 ? 15 : r <= 43 ? 8 : r <= 47 ? 32 : 288;
            expected.append({row(r), 3 + cells + 1});
        }
        expected.append({{{frames::befehl_makros, 0}, 4083},
                         {{frames::befehl_rufgruppen, 0}, 12803},
                         {{frames::befehl_gongzeiten, 0}, 1027},
                         {{frames::befehl_messwerte, 0}, 515},
                         {kEnd, 5},
                         {kEnd, 5}});
        ASSERT_EQ(device->writes.size(), 80);
        for (int i = 0; i < 80; ++i) {
            const QByteArray& frame = device->writes[i];
            EXPECT_EQ(kindOf(frame), expected[i].first) << i;
            EXPECT_EQ(frame.size(), expected[i].second) << i;
            EXPECT_EQ(static_cast<std::uint8_t>(frame.back()), frames::checksum(frame.chopped(1))) << i;
        }
        EXPECT_EQ(device->writes[1].at(2), static_cast<char>(0xF2));
        EXPECT_EQ(device->writes[3].chopped(1).back(), c.amplifierCells == 64 ? 0 : 11); // last cell of row 1
        EXPECT_EQ(device->writes[3 + 40].mid(3, 8), QByteArray(8, '\0'));
        EXPECT_EQ(model.unit_daten(41, 3), 0);
        EXPECT_EQ(device->writes[3 + 70].chopped(1).back(), 0); // "not set" goes out as 0

        // On completion the status text names the end, the messages include the labels AMP32 and
        // KSX71, and the bar is back at 0.
        EXPECT_EQ(log.outcomes, QList<Outcome>{Outcome::Completed});
        EXPECT_EQ(log.serAktiv.last(), QStringLiteral("Systemdaten gesendet"));
        EXPECT_TRUE(log.meldung.contains(QStringLiteral("AMP32")));
        EXPECT_TRUE(log.meldung.contains(QStringLiteral("KSX71")));
        EXPECT_EQ(log.progressValues.last(), 0);
        EXPECT_FALSE(session->writeAll().running());
    }
}

TEST_F(WriteAllTest, PacingSlowsForTheTolerancesAndStaysFastForTheNextSequence) {
    logIn();
    // The interval is 500 ms before the first sequence and 250 ms after one. The second sequence
    // keeps the faster pace: CU1 follows the start command after exactly 250 ms.
    EXPECT_EQ(session->writeAll().intervalMs(), 500);
    ASSERT_TRUE(begin());
    QList<int> intervals;
    QObject::connect(&session->events(), &ProtocolEvents::serAktivChanged,
                     [&](const QString&) { intervals << session->writeAll().intervalMs(); });
    runUnit(acceptAll);
    EXPECT_EQ(intervals.first(), 500);
    EXPECT_EQ(session->writeAll().intervalMs(), 250);

    // The second sequence reaches CU1 after one tick of 250 ms.
    device->writes.clear();
    answered_ = 0;
    ASSERT_TRUE(begin());
    answerNewFrames(acceptAll);
    timeline.advance(249);
    EXPECT_EQ(device->writes.size(), 1);
    timeline.advance(1);
    EXPECT_EQ(kinds(), (QList<FrameKind>{kStart, kCu1}));
}

// The unit rejects one chosen frame once. The same bytes go out again right after it, the sequence
// goes on with the next frame and ends with 81 frames instead of 80, and "Code Fehler!" is
// reported once. Rows 5 and 32 are 3 + 64 + 1 = 68 bytes.
TEST_F(WriteAllTest, ARejectedFrameIsSentAgainUnchanged) {
    struct Case {
        const char* name;
        FrameKind rejected;
        int rejectedSize;
        FrameKind before, after; // the frames around the two copies
    };
    const Case cases[] = {
        {"AU row 5", row(5), 68, row(4), row(6)},
        {"CU1", kCu1, 21758, kStart, kCu2},
        {"row 32 after the step moved to PU", row(32), 68, row(31), row(33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logIn();
        device->writes.clear();
        answered_ = 0;
        ASSERT_TRUE(begin());
        bool rejectedOnce = false;
        runUnit([&](const QByteArray& frame) -> std::optional<Status> {
            // rejectedOnce limits the error to the first copy, so the repeat is accepted.
            if (kindOf(frame) == c.rejected && !rejectedOnce) {
                rejectedOnce = true;
                return Status::Error;
            }
            return Status::Ok;
        });
        const QList<FrameKind> sent = kinds();
        const qsizetype at = sent.indexOf(c.rejected);
        ASSERT_GT(at, 0);
        EXPECT_EQ(sent[at - 1], c.before);
        EXPECT_EQ(sent[at + 1], c.rejected);
        EXPECT_EQ(device->writes[at + 1], device->writes[at]);
        EXPECT_EQ(device->writes[at].size(), c.rejectedSize);
        EXPECT_EQ(sent[at + 2], c.after);
        EXPECT_EQ(device->writes.size(), 81);
        EXPECT_EQ(log.outcomes.last(), Outcome::Completed);
        EXPECT_EQ(log.meldung.count(QStringLiteral("Code Fehler!")), 1);
    }
}

// In "everything" every frame is rejected, so the start command itself fails three times. In the
// other case only row 5 is rejected. The third rejection ends the sequence with Rejected and no
// end command, one text goes to notice, message and status text, and ten more seconds send
// nothing.
TEST_F(WriteAllTest, AFrameRejectedThreeTimesStopsTheSequenceWithoutTheEndCommand) {
    struct Case {
        const char* name;
        FrameKind refused;
        QString label;
    };
    const Case cases[] = {{"everything", kStart, "Start"}, {"AU row 5", row(5), "AU Zeile 5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logIn();
        device->writes.clear();
        answered_ = 0;
        ASSERT_TRUE(begin());
        runUnit([&](const QByteArray& frame) {
            return kindOf(frame) == c.refused || c.refused == kStart ? Status::Error : Status::Ok;
        });
        EXPECT_EQ(kinds().count(c.refused), 3);
        EXPECT_EQ(kinds().last(), c.refused);
        EXPECT_FALSE(kinds().contains(kEnd));
        EXPECT_EQ(log.outcomes, QList<Outcome>{Outcome::Rejected});
        const QString text = QStringLiteral("Systemdaten schreiben abgebrochen: ") + c.label +
                             QStringLiteral(" dreimal abgelehnt");
        EXPECT_EQ(log.notices, QStringList{text});
        EXPECT_EQ(log.meldung.last(), text);
        EXPECT_EQ(log.serAktiv.last(), text);
        const qsizetype frames = device->writes.size();
        timeline.advance(10000);
        EXPECT_EQ(device->writes.size(), frames);
    }
}

TEST_F(WriteAllTest, EveryEndLeavesTheBarEmptyAndNothingStillOnTheLineChangesItOrTheTexts) {
    // The unit answers every frame at once, long before the line time of the larger ones has passed.
    const auto atRow5 = [](std::optional<Status> status) -> Answer {
        return [status](const QByteArray& frame) { return kindOf(frame) == row(5) ? status : Status::Ok; };
    };
    struct Case {
        const char* name;
        Answer answer;
        Outcome outcome;
    };
    const Case cases[] = {
        {"completed", acceptAll, Outcome::Completed},
        {"no acknowledgement", atRow5(std::nullopt), Outcome::NoAcknowledgement},
        {"rejected", atRow5(Status::Error), Outcome::Rejected},
        {"not logged in", atRow5(Status::NotLoggedIn), Outcome::NotLoggedIn},
        {"port lost",
         [this](const QByteArray& frame) -> std::optional<Status> {
             // At row 5 the device vanishes and the frame stays unanswered, so the sequence sees
             // its port close.
             if (!(kindOf(frame) == row(5)))
                 return Status::Ok;
             device->vanish();
             return std::nullopt;
         },
         Outcome::PortClosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The port is reopened at the start of each case, because the port-lost case leaves it
        // closed.
        port->open();
        logIn();
        device->writes.clear();
        answered_ = 0;
        ASSERT_TRUE(begin());
        runUnit(c.answer);
        ASSERT_EQ(log.outcomes, QList<Outcome>{c.outcome});
        EXPECT_EQ(log.progressValues.last(), 0);
        // Snapshot at the end. A minute later the bar, its maximum, the status texts and the
        // messages must be the same, although the larger frames were answered long before their
        // line time passed.
        const EventLog atTheEnd = log;
        timeline.advance(60000);
        EXPECT_EQ(log.progressValues, atTheEnd.progressValues);
        EXPECT_EQ(log.progressMaxima, atTheEnd.progressMaxima);
        EXPECT_EQ(log.serAktiv, atTheEnd.serAktiv);
        EXPECT_EQ(log.meldung, atTheEnd.meldung);
    }
}

TEST_F(WriteAllTest, TenSilentTicksAfterTheFrameLeftAbandonTheSequenceAndSaySo) {
    // Where the ticks are paced faster than real time, the unit still gets ten ticks of real time.
    for (const int scale : {1, 20}) {
        SCOPED_TRACE(scale);
        timeline.setUnitWaitScale(scale);
        logIn();
        device->writes.clear();
        answered_ = 0;
        ASSERT_TRUE(begin());
        answerNewFrames(acceptAll);
        timeline.advance(500); // CU1 goes out: 21758 bytes need 22665 ms on the line
        ASSERT_EQ(kinds().last(), kCu1);
        // A minute with the frame still in the port's queue counts no waiting tick.
        timeline.advance(60000);
        EXPECT_TRUE(session->writeAll().running()) << "the port still holds the frame";
        EXPECT_EQ(session->writeAll().warte_zaehler(), 0);

        drainPort(); // the port passed it on just now; the line still needs its time from 500 ms on
        timeline.advance(500);
        EXPECT_EQ(session->writeAll().warte_zaehler(), 1);
        // The limit is kWaitingTicks times the scale. At scale 1 with ten ticks: drained at 60500
        // ms, long after CU1's line would have ended at 23165 ms, the tick at 61000 counts 1,
        // eight more reach 9 at 65000, and the tick at 65500 gives up.
        const int ticks = WriteAllSequence::kWaitingTicks * scale;
        timeline.advance((ticks - 2) * 500);
        EXPECT_TRUE(session->writeAll().running());
        EXPECT_EQ(session->writeAll().warte_zaehler(), ticks - 1);
        timeline.advance(500);
        EXPECT_FALSE(session->writeAll().running());
        EXPECT_EQ(session->writeAll().warte_zaehler(), 0);
        EXPECT_EQ(log.outcomes, QList<Outcome>{Outcome::NoAcknowledgement});
        EXPECT_EQ(log.serAktiv.last(),
                  QStringLiteral("Systemdaten schreiben abgebrochen: keine Quittung bei CU1"));
        // Giving up for lack of an answer sets only the status text, with no notice. The counter
        // is back at 0, and the step label already reads CU2.
        EXPECT_TRUE(log.notices.isEmpty());
        EXPECT_EQ(session->writeAll().sende_schritt(), QStringLiteral("CU2"));
    }
}

// CU1's line time ends at 23165 ms, so no tick up to 23000 counts, and the tick at 23500 is the
// first to count.
TEST_F(WriteAllTest, WaitingTicksBeforeTheLineTimeHasPassedDoNotCount) {
    startAndPutFirstSettingsBlockOnTheLine();
    EXPECT_EQ(session->writeAll().warte_zaehler(), 0);
    timeline.advance(500);
    EXPECT_EQ(session->writeAll().warte_zaehler(), 1);
}

// The three ticks counted here are kept through the answer and the closed port. In the next
// sequence, six ticks after the same 23000 ms point make nine and it keeps running. The seventh
// reaches ten, and it gives up.
TEST_F(WriteAllTest, WaitingTicksAddUpAcrossSequences) {
    startAndPutFirstSettingsBlockOnTheLine();
    timeline.advance(1500); // three waiting ticks
    EXPECT_EQ(session->writeAll().warte_zaehler(), 3);
    answerNewFrames(acceptAll);
    // Closing the port ends the first sequence with PortClosed.
    port->close();
    EXPECT_EQ(log.outcomes, QList<Outcome>{Outcome::PortClosed});
    port->open();

    ASSERT_TRUE(begin());
    answerNewFrames(acceptAll);
    timeline.advance(500);
    drainPort();
    timeline.advance(22500 + 6 * 500);
    EXPECT_TRUE(session->writeAll().running());
    timeline.advance(500);
    EXPECT_EQ(log.outcomes.last(), Outcome::NoAcknowledgement);
}

// After six ticks the port vanishes while row 4 is the step. The sequence ends with PortClosed and
// a text naming that step, and a later answer and five seconds send nothing.
TEST_F(WriteAllTest, APortThatClosesUnderTheSequenceEndsIt) {
    logIn();
    ASSERT_TRUE(begin());
    runUnit(acceptAll, 6);
    device->vanish();
    EXPECT_EQ(log.outcomes, QList<Outcome>{Outcome::PortClosed});
    EXPECT_EQ(log.serAktiv.last(),
              QStringLiteral("Systemdaten schreiben abgebrochen: Schnittstelle geschlossen bei AU Zeile 4"));
    const qsizetype frames = device->writes.size();
    acknowledge(Status::Ok);
    timeline.advance(5000);
    EXPECT_EQ(device->writes.size(), frames);
}

TEST_F(WriteAllTest, TheSequenceStartsOnlyAfterPortTestConfirmationPackingAndLogin) {
    // Not confirmed: nothing is packed or sent.
    logIn();
    model.gruppendaten(1, 1) = 5;
    // A declined confirmation stops before packing: gruppendaten(1,1) never reaches the image, and
    // no notice is given, which is why the next check finds exactly one.
    EXPECT_FALSE(session->writeAll().begin([] { return false; }));
    EXPECT_EQ(model.systemdaten(layout::kGroupsFirst), 0);

    // A cell that fits no byte: its message, nothing sent.
    model.unit_daten(2, 2) = -5;
    EXPECT_FALSE(begin());
    EXPECT_EQ(log.notices.size(), 1);
    model.unit_daten(2, 2) = 0;

    // Not logged in: packed, but its own message and nothing sent.
    acknowledge(Status::NotLoggedIn);
    // When logged out, the group table is packed into the image even though the login check then
    // refuses the sequence, and nothing is sent even after 5 s.
    log.clear();
    EXPECT_FALSE(begin());
    EXPECT_EQ(model.systemdaten(layout::kGroupsFirst), 5);
    EXPECT_EQ(log.notices, QStringList{"Nicht angemeldet"});
    EXPECT_TRUE(device->sent.isEmpty());
    timeline.advance(5000);
    EXPECT_TRUE(device->sent.isEmpty());
}

TEST_F(WriteAllTest, SettingsBlocksMoveTheBarByTheBytesOnTheLineAndReturnItToZero) {
    logIn();
    ASSERT_TRUE(begin());
    drainPort();
    timeline.advance(500);
    drainPort();
    // CU1 was handed over at 500 ms and drained. 10000 ms of line time later, the bar shows about
    // 9600 bytes less the 2 header bytes, out of a maximum of 21754.
    timeline.advance(10000);
    EXPECT_EQ(log.progressMaxima.last(), 21754);
    EXPECT_NEAR(log.progressValues.last(), 10000 * 0.96 - 2, 2);
    timeline.advance(13000); // CU1 has left; its acknowledgement is still awaited
    EXPECT_EQ(log.progressValues.last(), 0);

    acknowledgeSent();
    timeline.advance(500); // CU2 goes out: 65 bytes, 68 ms
    ASSERT_EQ(kinds().last(), kCu2);
    drainPort();
    // After 200 ms the 68 ms of CU2 have passed, and the bar is at 0 again.
    timeline.advance(200);
    EXPECT_EQ(log.progressValues.last(), 0);
}

TEST_F(WriteAllTest, AnAnswerWhileTheAwaitedFrameIsStillInThePortsQueueMovesNothing) {
    // A late answer to the start command, while the first settings block still waits in the port's
    // queue: the unit has not received CU1, so the answer cannot be CU1's.
    for (const Status late : {Status::Ok, Status::Error}) {
        SCOPED_TRACE(static_cast<int>(late));
        logIn();
        device->writes.clear();
        answered_ = 0;
        ASSERT_TRUE(begin());
        drainPort();
        timeline.advance(500);
        ASSERT_EQ(kinds(), (QList<FrameKind>{kStart, kCu1}));
        // The late answer, Ok or Error, counts neither as CU1's acknowledgement nor as its
        // rejection: five ticks later, no CU2 and no second CU1 has gone out.
        acknowledge(late);
        timeline.advance(5 * 500);
        EXPECT_EQ(kinds(), (QList<FrameKind>{kStart, kCu1})) << "nothing sent early, nothing sent again";

        // Marks every frame as answered, so that runUnit does not answer CU1 a second time.
        answered_ = device->writes.size();
        acknowledgeSent(); // CU1's own answer
        timeline.advance(500);
        EXPECT_EQ(kinds().last(), kCu2);
        runUnit(acceptAll);
        EXPECT_EQ(device->writes.size(), 80);
        EXPECT_EQ(log.outcomes.last(), Outcome::Completed);
    }
}

TEST_F(WriteAllTest, NotLoggedInDuringTheSequenceIsNamedWhenItGivesUp) {
    logIn();
    ASSERT_TRUE(begin());
    runUnit(
        [](const QByteArray& frame) { return kindOf(frame) == row(5) ? Status::NotLoggedIn : Status::Ok; });
    EXPECT_EQ(kinds().last(), row(5));
    EXPECT_EQ(log.outcomes, QList<Outcome>{Outcome::NotLoggedIn});
    EXPECT_EQ(log.serAktiv.last(),
              QStringLiteral("Systemdaten schreiben abgebrochen: nicht angemeldet bei AU Zeile 5"));
}

TEST_F(WriteAllTest, AStepRefusedBeforeItsFrameLeftLeavesNothingToSendAgain) {
    struct Case {
        const char* name;
        std::function<void()> spoil; // after the last call-station row, before the macro step
    };
    const Case cases[] = {
        {"logged out", [this] { acknowledge(Status::NotLoggedIn); }},
        {"a cell that fits no byte", [this] { model.unit_daten(2, 2) = -5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logIn();
        // Clears the cell that a previous case may have spoiled.
        model.unit_daten(2, 2) = 0;
        device->writes.clear();
        answered_ = 0;
        ASSERT_TRUE(begin());
        // Spoils the state while answering row 71, so that the macro step after it refuses before
        // sending anything.
        const Answer spoilAtTheLastRow = [&](const QByteArray& frame) {
            if (kindOf(frame) == row(71))
                c.spoil();
            return Status::Ok;
        };
        // Runs until the macro step gives its notice, not until the sequence ends.
        for (int tick = 0; tick < 400 && log.notices.isEmpty(); ++tick) {
            drainPort();
            answerNewFrames(spoilAtTheLastRow);
            timeline.advance(session->writeAll().intervalMs());
        }
        ASSERT_EQ(log.notices.size(), 1) << "the macro step said why it sent nothing";
        ASSERT_EQ(kinds().last(), row(71));

        const qsizetype sent = device->writes.size();
        // A late Error for row 71, whose step is over, must not send it again. After the waiting
        // ticks the sequence gives up with NoAcknowledgement at the Makros step.
        acknowledge(Status::Error); // a late rejection of row 71
        timeline.advance(20 * 500);
        EXPECT_EQ(device->writes.size(), sent) << "row 71 is not sent again";
        EXPECT_EQ(log.outcomes, QList<Outcome>{Outcome::NoAcknowledgement});
        EXPECT_EQ(log.serAktiv.last(),
                  QStringLiteral("Systemdaten schreiben abgebrochen: keine Quittung bei Makros"));
    }
}
} // namespace

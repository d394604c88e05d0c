/*
 * Checks the simulator's request parser by pushing frames built with the frames helpers into it
 * one byte at a time and looking at the requests that come out. The cases cover framing each kind
 * of request by its size, the amplifier row length that depends on level three, skipping junk
 * before a frame, keeping a frame whose checksum fails, and dropping a frame interrupted by a
 * pause.
 */
#include "core/protocol/frames.h"
#include "simulator/request_parser.h"

#include <gtest/gtest.h>

namespace {
// Every byte is pushed with the same time stamp nowMs, and each request the parser completes is
// collected in order.
QList<Request> feed(RequestParser& parser, const QByteArray& bytes, qint64 nowMs = 0) {
    QList<Request> requests;
    for (char byte : bytes)
        if (auto request = parser.push(static_cast<std::uint8_t>(byte), nowMs))
            requests << *request;
    return requests;
}

TEST(RequestParser, FramesEveryKindOfRequestBySize) {
    struct Case {
        const char* what;
        QByteArray frame;
        int payloadBytes;
    };
    // Unit frames carry one payload byte more than the data they are given (15 gives 16, 288 gives
    // 289), and a login with a six-character code has an eight-byte payload.
    const Case cases[] = {
        {"login", frames::loginFrame(QStringLiteral("444444")), 8},
        {"logout", frames::controlFrame(frames::Control::Logout), 2},
        {"clock", frames::clockFrame(QDateTime(QDate(2025, 1, 6), QTime(8, 5))), 6},
        {"tolerances", frames::dataFrame(frames::befehl_messwerte, QByteArray(512, 20)), 512},
        {"first block", frames::dataFrame(frames::befehl_cu1, QByteArray(21755, char(242))), 21755},
        {"groups", frames::dataFrame(frames::befehl_rufgruppen, QByteArray(12800, char(224))), 12800},
        {"power unit", frames::unitFrame(33, QByteArray(15, 7)), 16},
        {"call station", frames::unitFrame(71, QByteArray(288, 1)), 289},
    };
    for (const Case& c : cases) {
        RequestParser parser;
        // A logout follows each frame, so a parser that reads one byte too few or too many for the
        // first frame would not find the logout as a second request.
        const QList<Request> requests = feed(parser, c.frame + frames::controlFrame(frames::Control::Logout));
        ASSERT_EQ(requests.size(), 2) << c.what;
        // The request code is the byte right after the start byte.
        EXPECT_EQ(requests[0].code, static_cast<std::uint8_t>(c.frame.at(1))) << c.what;
        EXPECT_EQ(requests[0].payload.size(), c.payloadBytes) << c.what;
        EXPECT_TRUE(requests[0].checksumOk) << c.what;
        EXPECT_EQ(requests[1].subCommand(), int(frames::Control::Logout)) << c.what;
    }
}

TEST(RequestParser, AmplifierRowsFollowTheGrantedLevel) {
    RequestParser parser;
    parser.setLevelThree(true);
    // With level three granted, a 53-byte row is already a whole frame with a good checksum.
    const QList<Request> short_ = feed(parser, frames::unitFrame(1, QByteArray(53, 4)));
    ASSERT_EQ(short_.size(), 1);
    EXPECT_TRUE(short_[0].checksumOk);
    parser.setLevelThree(false);
    // Once level three is switched off, the same parser expects the longer row: 64 data bytes come
    // out as a 65-byte payload.
    const QList<Request> full = feed(parser, frames::unitFrame(1, QByteArray(64, 4)));
    ASSERT_EQ(full.size(), 1);
    EXPECT_EQ(full[0].payload.size(), 65);
}

TEST(RequestParser, SkipsJunkAndFlagsABadChecksum) {
    RequestParser parser;
    QByteArray broken = frames::dataFrame(frames::befehl_cu2, QByteArray(62, 9));
    // Changing the last byte spoils the checksum, but the frame still ends where its size says.
    broken.back() = static_cast<char>(broken.back() + 1);
    // Junk, a start byte before the real one, a start with a code nobody sends, a row no frame carries.
    const QByteArray junk = QByteArray::fromHex("0001E0F2F2EAF2E748");
    const QList<Request> requests =
        feed(parser, junk + broken + frames::controlFrame(frames::Control::Logout));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].code, frames::befehl_cu2);
    EXPECT_FALSE(requests[0].checksumOk);
    EXPECT_TRUE(requests[1].checksumOk);
    // Only the junk counts as outside frames; the frame with the bad checksum does not.
    EXPECT_EQ(parser.bytesOutsideFrames(), junk.size());
}

TEST(RequestParser, APauseInsideAFrameAbandonsIt) {
    RequestParser parser;
    const QByteArray frame = frames::dataFrame(frames::befehl_cu2, QByteArray(62, 9));
    EXPECT_TRUE(feed(parser, frame.first(30), 0).isEmpty());
    // The rest arrives too late and is junk; the next whole frame is found again.
    EXPECT_TRUE(feed(parser, frame.mid(30), 1001).isEmpty());
    // Once the frame is abandoned, all of its bytes count as outside frames: the first 30 as well
    // as the rest.
    EXPECT_EQ(parser.bytesOutsideFrames(), frame.size());
    EXPECT_EQ(feed(parser, frame, 1002).size(), 1);
    // A second of silence is still within the frame.
    EXPECT_TRUE(feed(parser, frame.first(30), 2000).isEmpty());
    // The gap here is exactly 1000 ms, from 2000 to 3000, and the frame is kept; a gap of 1001 ms
    // above dropped it.
    EXPECT_EQ(feed(parser, frame.mid(30), 3000).size(), 1);
}
} // namespace

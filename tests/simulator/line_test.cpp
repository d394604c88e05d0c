/*
 * Checks the simulator's line. LinePacer limits bytes per elapsed millisecond. Transmitter queues
 * answers and hands out bytes on take, optionally pausing once mid-answer, mixing in noise or
 * sending an endless stream. A small receiver models the PC's framing to show which answers arrive
 * intact.
 */
#include "core/protocol/frames.h"
#include "simulator/line_pacer.h"
#include "simulator/transmitter.h"

#include <gtest/gtest.h>

namespace {
TEST(LinePacer, CarriesNineHundredSixtyBytesASecondAndCannotSaveUpAPause) {
    LinePacer pacer(LinePacer::kLineBytesPerSecond);
    qint64 moved = 0;
    // Time runs in milliseconds: 10000 ms at 960 bytes a second is 9600 bytes, taken in slices of
    // at most 37.
    for (double now = 0; now <= 10000; now += 0.7) {
        const qint64 bytes = std::min<qint64>(pacer.allowance(now), 37);
        pacer.consume(bytes, now);
        moved += bytes;
    }
    EXPECT_NEAR(moved, 9600, 5);
    // After a long pause the line is no faster than before.
    EXPECT_LE(pacer.allowance(60000), 48);
    // A rate of 0 turns pacing off.
    EXPECT_FALSE(LinePacer(0).paced());
}

TEST(Transmitter, PausesOnceInsideTheFirstLongAnswer) {
    Transmitter transmitter({.gapAfterByte = 100, .noise = false, .stream = false});
    const QByteArray ack = frames::acknowledgement(frames::Status::Ok);
    const QByteArray answer = frames::dataFrame(frames::befehl_gongzeiten, QByteArray(1024, 1));
    transmitter.enqueue(ack);
    transmitter.enqueue(answer);
    transmitter.enqueue(answer);
    const qint64 all = 1 << 20;
    // The pause falls after the first 100 bytes of the long answer, and the acknowledgement before
    // it goes out whole.
    EXPECT_EQ(transmitter.take(0, all), ack + answer.first(100));
    EXPECT_TRUE(transmitter.take(0, all).isEmpty());
    EXPECT_TRUE(transmitter.take(Transmitter::kGapMs - 1, all).isEmpty());
    EXPECT_EQ(transmitter.take(Transmitter::kGapMs, 50), answer.mid(100, 50));
    // After kGapMs, the byte limit of take still applies, and the second answer follows without
    // another pause.
    EXPECT_EQ(transmitter.take(Transmitter::kGapMs, all), answer.mid(150) + answer);
    EXPECT_TRUE(transmitter.idle());
}

// The PC's receiver: a start byte, a code of an answer, then as many bytes as the code announces.
QList<QByteArray> receive(const QByteArray& stream) {
    QList<QByteArray> found;
    // The loop stops one byte before the end because a start byte needs a code after it. After a
    // frame, i lands on the frame's last byte before the loop's increment.
    for (qsizetype i = 0; i + 1 < stream.size(); ++i) {
        if (static_cast<std::uint8_t>(stream.at(i)) != frames::kStart)
            continue;
        const int length = frames::responseLength(static_cast<std::uint8_t>(stream.at(i + 1)));
        if (length > 0)
            found << stream.mid(i, 2 + length);
        i += 1 + length; // an unknown code is dropped together with its start byte
    }
    return found;
}

TEST(Transmitter, NoiseNeverHidesOrFakesAnAnswer) {
    Transmitter transmitter({.gapAfterByte = -1, .noise = true, .stream = false});
    QList<QByteArray> sent;
    for (int i = 0; i < 8; ++i) {
        sent << frames::acknowledgement(frames::Status(i % 5));
        transmitter.enqueue(sent.back());
    }
    const QByteArray stream = transmitter.take(0, 1 << 20);
    EXPECT_GT(stream.size(), 8 * 4);
    // Noise must not split, merge or invent frames: the receiver recovers exactly the eight
    // acknowledgements, in order.
    EXPECT_EQ(receive(stream), sent);
}
TEST(Transmitter, AStreamNeverEndsAndCarriesNoAnswer) {
    Transmitter transmitter({.gapAfterByte = -1, .noise = false, .stream = true});
    transmitter.enqueue(frames::acknowledgement(frames::Status::Level4));
    QByteArray stream;
    for (int turn = 0; turn < 100; ++turn)
        stream += transmitter.take(turn, 7);
    EXPECT_EQ(stream.size(), 700);
    EXPECT_TRUE(receive(stream).isEmpty());
    EXPECT_FALSE(transmitter.idle());
}
} // namespace

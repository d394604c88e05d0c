/*
 * Tests Transfers::readInto, which requests switching times and system data and routes both
 * answers into a separate SystemModel held by shared pointer. Answers are built by filled, so each
 * byte can be traced to its seed and offset. sameData compares only the parts of a model that
 * these two answers fill, which shows whether the session's own model was touched.
 */
#include "core/model/image_layout.h"
#include "core/protocol/unit_reading.h"
#include "protocol_fixture.h"

#include <memory>

// "Zentrale prüfen" reads the unit into a model of its own: its answers must never reach the current
// data, not even when they come late, and the next read of the current data must get its answers
// again.
namespace {
using frames::Control;

QByteArray filled(int size, int seed) {
    // Values stay below 251, so byte 0 for seed s is s modulo 251, and the tests compare against
    // that.
    QByteArray bytes(size, '\0');
    for (int k = 0; k < size; ++k)
        bytes[k] = static_cast<char>((k * 13 + seed) % 251);
    return bytes;
}

class ReadTargetTest : public ProtocolFixture {
protected:
    // The system data answer spans the received part of the image, inclusive at both ends.
    static constexpr int kSystemDataBytes = layout::kReceivedLast - layout::kReceivedFirst + 1;
    static constexpr int kSwitchingTimeBytes = layout::kSwitchingTimes * layout::kSwitchingTimeBytes;

    Transfers& transfers() { return session->transfers(); }
    void answerBoth(int seed) {
        drainPort();
        // Switching times are answered first, in the order the two requests are sent.
        receive(response(frames::befehl_gongzeiten, filled(kSwitchingTimeBytes, seed)));
        receive(response(frames::befehl_systemdaten, filled(kSystemDataBytes, seed)));
    }
    // The parts of a model that the two answers fill.
    static bool sameData(const SystemModel& a, const SystemModel& b) {
        return a.systemdaten == b.systemdaten && a.unit_daten == b.unit_daten &&
               a.gongzeiten == b.gongzeiten && a.makrodaten == b.makrodaten && a.messwerte == b.messwerte;
    }
};

TEST_F(ReadTargetTest, TheCheckReadsIntoItsOwnModelAndLeavesTheCurrentDataAlone) {
    const auto unit = std::make_shared<SystemModel>();
    // Without a login the read is refused with a notice and nothing is written to the port.
    EXPECT_FALSE(transfers().readInto(unit));
    EXPECT_EQ(log.notices, QStringList{" Nicht angemeldet !"});
    EXPECT_TRUE(device->writes.isEmpty());

    logIn();
    model.unit_daten(3, 1) = 1;
    const SystemModel before = model;
    EXPECT_TRUE(transfers().readInto(unit));
    EXPECT_EQ(device->writes, (QList<QByteArray>{frames::controlFrame(Control::RequestSwitchingTimes),
                                                 frames::controlFrame(Control::RequestSystemData)}));
    answerBoth(5);
    // The current model keeps its data, including the unit cell set before the read.
    EXPECT_TRUE(sameData(model, before));
    // Both answers have arrived, so the session's guard is free for the next transfer.
    EXPECT_FALSE(session->guard().busy());

    const SystemImage image = unit_reading::unitImage(*unit);
    const QByteArray systemData = filled(kSystemDataBytes, 5);
    const QByteArray switchingTimes = filled(kSwitchingTimeBytes, 5);
    for (int k : {0, 4000, kSystemDataBytes - 1})
        EXPECT_EQ(image(layout::kReceivedFirst + k), static_cast<std::uint8_t>(systemData[k])) << k;
    for (int k : {0, 1, 2, 3, kSwitchingTimeBytes - 1})
        EXPECT_EQ(image(layout::kSwitchingTimesFirst + k), static_cast<std::uint8_t>(switchingTimes[k])) << k;
    // The check model's tables are unpacked from its image, so block 3's first cell equals the
    // image byte at block 3's start.
    EXPECT_EQ(unit->unit_daten(3, 1), image(model.blockStart(3)));
}

TEST_F(ReadTargetTest, ALateAnswerStillGoesToTheCheckAndTheNextReadsFillTheCurrentDataAgain) {
    logIn();
    const auto unit = std::make_shared<SystemModel>();
    EXPECT_TRUE(transfers().readInto(unit));
    // The unit stays silent until the wait has run out; another transfer runs in between.
    drainPort();
    // After 60000 ms without an answer the guard is free again, so another transfer can start.
    timeline.advance(60000);
    ASSERT_FALSE(session->guard().busy());
    EXPECT_TRUE(transfers().requestMeasuredValues());
    const SystemModel before = model;
    answerBoth(7);
    EXPECT_TRUE(sameData(model, before));
    // The late answers still land in the check model, even though measured values were requested
    // in between.
    EXPECT_EQ(unit_reading::unitImage(*unit)(layout::kSwitchingTimesFirst),
              static_cast<std::uint8_t>(filled(1, 7)[0]));

    struct Case {
        const char* read;
        std::function<bool(Transfers&)> start;
    };
    const Case cases[] = {
        {"Systemdaten lesen", [](Transfers& t) { return t.readAll(); }},
        {"Schaltzeiten einlesen", [](Transfers& t) { return t.requestSwitchingTimes(); }},
    };
    int seed = 11;
    for (const Case& c : cases) {
        // Each case first completes a check read and then reads the current data, so the check
        // must not keep the routing of answers.
        EXPECT_TRUE(transfers().readInto(std::make_shared<SystemModel>())) << c.read;
        answerBoth(++seed);
        EXPECT_TRUE(c.start(transfers())) << c.read;
        answerBoth(++seed);
        // Byte 0 of filled for a seed is that seed, so the latest seed shows that the current
        // model got the second pair of answers.
        EXPECT_EQ(model.gongzeiten(1, 1), static_cast<std::uint8_t>(filled(1, seed)[0])) << c.read;
        EXPECT_EQ(model.systemdaten(layout::kReceivedFirst), static_cast<std::uint8_t>(filled(1, seed)[0]))
            << c.read;
    }
}
} // namespace

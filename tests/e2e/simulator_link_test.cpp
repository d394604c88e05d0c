/*
 * Checks the simulated unit itself by talking to it directly through RawLink, without the
 * program's protocol core: login levels by code, byte-exact read answers, writes at levels 3 and
 * 4, refused, dropped and corrupted answers, a pause, noise, a hang-up and an image served from a
 * file. Line starts a SimulatorProcess and opens the link to it. The tests build frames with the
 * frames helpers and read the unit's status with statusFor. What the unit holds is checked either
 * in its answers, comparing the bytes from offset 2 with region of the image, or in dumpedImage
 * through differences.
 */
#include "core/demo/demo_installation.h"
#include "core/files/config_file.h"
#include "core/files/whole_file.h"
#include "core/model/image_layout.h"
#include "core/model/system_model.h"
#include "support/demo_images.h"
#include "support/raw_link.h"
#include "support/simulator_process.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using frames::Control;

// The range is inclusive at both ends and takes one byte per address, so it lines up with an
// answer's payload byte for byte.
QByteArray region(const SystemImage& image, int first, int last) {
    QByteArray bytes;
    for (int address = first; address <= last; ++address)
        bytes.append(static_cast<char>(image(address)));
    return bytes;
}

// The last byte must equal frames::checksum over every byte before it.
bool goodChecksum(const QByteArray& frame) {
    return static_cast<std::uint8_t>(frame.back()) == frames::checksum(frame.chopped(1));
}

// A simulator and the PC's end of its line.
struct Line {
    explicit Line(const QStringList& arguments = {})
        : simulator(arguments) {
        // connected is true only when the process started and the link opened. Each test asserts
        // it before sending anything.
        connected = simulator.started() && link.open(simulator.linkPath());
    }
    int login(const char* code = demo::kLevel4Code) {
        // The login's answer is reduced to the status that statusFor reads from it, and the
        // default code is the level-4 one.
        return link.statusFor(frames::loginFrame(QString::fromLatin1(code)));
    }
    // Requests what "Systemdaten lesen" requests; both answers, when both came.
    std::optional<std::pair<QByteArray, QByteArray>> readAll() {
        // Both requests go out in one send and the answers are taken in order. If either is
        // missing, nothing is returned, even when the first one arrived.
        link.send(frames::controlFrame(Control::RequestSwitchingTimes) +
                  frames::controlFrame(Control::RequestSystemData));
        const std::optional<QByteArray> times = link.nextAnswer();
        const std::optional<QByteArray> data = link.nextAnswer();
        if (!times || !data)
            return std::nullopt;
        return std::make_pair(*times, *data);
    }

    SimulatorProcess simulator;
    RawLink link;
    bool connected = false;
};

TEST(SimulatedUnit, LoginLevelsFollowTheCodes) {
    Line line;
    ASSERT_TRUE(line.connected);
    // All steps share one line, so the login state carries from one step to the next. The same
    // system data request answers 2 once the logout has ended level 4.
    const std::pair<QByteArray, int> steps[] = {
        {frames::controlFrame(Control::RequestLogbook), 2},
        {frames::loginFrame(QStringLiteral("123456")), 0},
        {frames::loginFrame(QStringLiteral("333333")), 3},
        {frames::loginFrame(QStringLiteral("444444")), 4},
        {frames::controlFrame(Control::Logout), 2},
        {frames::controlFrame(Control::RequestSystemData), 2},
    };
    for (const auto& [frame, status] : steps)
        EXPECT_EQ(line.link.statusFor(frame), status) << frame.toHex().constData();

    // Codes of its own replace the default ones, so the level-4 default code is now refused with
    // 0.
    Line ownCodes({QStringLiteral("--code4"), QStringLiteral("135790"), QStringLiteral("--code3"),
                   QStringLiteral("024680")});
    ASSERT_TRUE(ownCodes.connected);
    EXPECT_EQ(ownCodes.login("444444"), 0);
    EXPECT_EQ(ownCodes.login("024680"), 3);
    EXPECT_EQ(ownCodes.login("135790"), 4);
}

TEST(SimulatedUnit, ReadAllDeliversTheImageByteForByte) {
    Line line;
    ASSERT_TRUE(line.connected);
    ASSERT_EQ(line.login(), 4);
    const auto answers = line.readAll();
    ASSERT_TRUE(answers);
    const auto& [times, data] = *answers;
    EXPECT_TRUE(goodChecksum(times) && goodChecksum(data));
    const SystemImage& image = demoInstallation().systemdaten;
    // The switching-times payload starts at offset 2 of its answer and must equal that region of
    // the demo image.
    EXPECT_EQ(times.mid(2, 1024), region(image, layout::kSwitchingTimesFirst, layout::kSwitchingTimesLast));
    EXPECT_EQ(data.mid(2, 51968), region(image, layout::kReceivedFirst, layout::kReceivedLast));
    const std::optional<SystemImage> dumped = line.simulator.dumpedImage();
    ASSERT_TRUE(dumped);
    // The dump still equals the demo image, so a read leaves the unit unchanged.
    EXPECT_EQ(differences(*dumped, image), QList<int>{});
}

TEST(SimulatedUnit, WrittenFramesLandAtBothLevels) {
    Line line;
    ASSERT_TRUE(line.connected);
    SystemImage expected = demoInstallation().systemdaten;
    // expect stores bytes from first on into the expected image, mirroring what the unit should
    // keep after each accepted frame.
    auto expect = [&expected](int first, const QByteArray& bytes) {
        for (int i = 0; i < bytes.size(); ++i)
            expected(first + i) = static_cast<std::uint8_t>(bytes.at(i));
    };
    // The 62 bytes repeat 0 to 9, so a shifted or truncated write shows up in the dump.
    QByteArray second(62, 0);
    for (int i = 0; i < second.size(); ++i)
        second[i] = static_cast<char>(i % 10);
    // fullRow runs from 242 down to 179 over 64 bytes, and shortRow from 100 up to 152 over 53
    // bytes.
    QByteArray fullRow(64, 0), shortRow(53, 0);
    for (int j = 0; j < 64; ++j)
        fullRow[j] = static_cast<char>(242 - j);
    for (int j = 0; j < 53; ++j)
        shortRow[j] = static_cast<char>(100 + j);

    ASSERT_EQ(line.login(demo::kLevel4Code), 4);
    EXPECT_EQ(line.link.statusFor(frames::dataFrame(frames::befehl_cu2, second)), 1);
    expect(layout::kCu2First, second);
    EXPECT_EQ(line.link.statusFor(frames::unitFrame(5, fullRow)), 1);
    expect(demoInstallation().blockStart(5), fullRow);
    // Logging out and back in on the same line with the level-3 code shows that a shorter row is
    // accepted at that level.
    ASSERT_EQ(line.link.statusFor(frames::controlFrame(Control::Logout)), 2);
    ASSERT_EQ(line.login(demo::kLevel3Code), 3);
    EXPECT_EQ(line.link.statusFor(frames::unitFrame(6, shortRow)), 1);
    expect(demoInstallation().blockStart(6), shortRow); // fields 54..64 stay as they were
    EXPECT_EQ(line.link.statusFor(frames::unitFrame(40, QByteArray(8, 0))), 1);

    const std::optional<SystemImage> dumped = line.simulator.dumpedImage();
    ASSERT_TRUE(dumped);
    EXPECT_EQ(differences(*dumped, expected), QList<int>{});
    // This guards against a dump that matches only because no write took effect.
    EXPECT_FALSE(differences(*dumped, demoInstallation().systemdaten).isEmpty());
}

TEST(SimulatedUnit, ABadChecksumIsRefusedAndChangesNothing) {
    Line line;
    ASSERT_TRUE(line.connected);
    ASSERT_EQ(line.login(), 4);
    QByteArray damaged = frames::dataFrame(frames::befehl_makros, QByteArray(4080, 1));
    // Raising the last byte by one makes the checksum wrong while the payload stays intact.
    damaged.back() = static_cast<char>(damaged.back() + 1);
    EXPECT_EQ(line.link.statusFor(damaged), 0);
    const std::optional<SystemImage> dumped = line.simulator.dumpedImage();
    ASSERT_TRUE(dumped);
    EXPECT_EQ(differences(*dumped, demoInstallation().systemdaten), QList<int>{});
}

TEST(SimulatedUnit, NakAndDroppedAcknowledgement) {
    Line line(
        {QStringLiteral("--nak-at"), QStringLiteral("2"), QStringLiteral("--drop-ack"), QStringLiteral("3")});
    ASSERT_TRUE(line.connected);
    ASSERT_EQ(line.login(), 4);
    // Each frame is 512 bytes of one value. After the first is taken, the second is refused with
    // 0, the third gets no answer within 1500 ms, and the fourth is taken again.
    auto tolerances = [](char value) {
        return frames::dataFrame(frames::befehl_messwerte, QByteArray(512, value));
    };
    EXPECT_EQ(line.link.statusFor(tolerances(11)), 1);
    EXPECT_EQ(line.link.statusFor(tolerances(12)), 0);
    EXPECT_EQ(line.link.statusFor(tolerances(13), 1500), -1) << "the third answer is lost";
    EXPECT_EQ(line.link.statusFor(tolerances(14)), 1);
    const std::optional<SystemImage> dumped = line.simulator.dumpedImage();
    ASSERT_TRUE(dumped);
    // The last accepted frame's value is what the unit keeps.
    EXPECT_EQ((*dumped)(layout::kToleranceBase + 1), 14);
}

TEST(SimulatedUnit, CorruptedAnswerArrivesWholeWithAWrongChecksum) {
    Line line({QStringLiteral("--corrupt"), QStringLiteral("225")});
    ASSERT_TRUE(line.connected);
    ASSERT_EQ(line.login(), 4);
    const auto answers = line.readAll();
    ASSERT_TRUE(answers);
    const auto& [times, data] = *answers;
    EXPECT_TRUE(goodChecksum(times));
    EXPECT_FALSE(goodChecksum(data));
    EXPECT_EQ(data.mid(2, 51968),
              region(demoInstallation().systemdaten, layout::kReceivedFirst, layout::kReceivedLast));
}

struct Pause {
    // ms is the gap between two deliveries, and bytesBefore is how much had arrived before that
    // gap.
    qint64 ms = 0;
    qsizetype bytesBefore = 0; // counted from the first delivery looked at
};

// The longest pause between two deliveries from the first-th on.
Pause longestPause(const QList<RawLink::Arrival>& arrivals, qsizetype first = 0) {
    Pause longest;
    // The count starts with the first delivery's size and grows after each gap is measured. For
    // deliveries of 4 bytes at 0 ms, 1000 at 10 ms and the rest at 1510 ms, the result is 1500 ms
    // with 1004 bytes before it. The strict comparison keeps the earliest of equal pauses. With no
    // delivery from first on, the result is a zero pause.
    qsizetype bytes = first < arrivals.size() ? arrivals[first].bytes : 0;
    for (qsizetype i = first + 1; i < arrivals.size(); ++i) {
        const qint64 pause = arrivals[i].atMs - arrivals[i - 1].atMs;
        if (pause > longest.ms)
            longest = {pause, bytes};
        bytes += arrivals[i].bytes;
    }
    return longest;
}

TEST(SimulatedUnit, GapPausesTheFirstLongAnswerOnce) {
    // The pause is 1.5 s; a stall of the machine as long as that is not to be expected.
    constexpr qint64 kGapMs = 1400;
    Line line({QStringLiteral("--gap-at"), QStringLiteral("1000")});
    ASSERT_TRUE(line.connected);
    ASSERT_EQ(line.login(), 4);
    line.link.send(frames::controlFrame(Control::RequestSystemData));
    ASSERT_TRUE(line.link.nextAnswer(10000));
    const Pause gap = longestPause(line.link.arrivals());
    EXPECT_GE(gap.ms, kGapMs);
    EXPECT_EQ(gap.bytesBefore, 4 + 1000) << "the acknowledgement of the login, then 1000 bytes of the answer";
    // Only once: the next answer comes whole without such a pause.
    const qsizetype firstOfNext = line.link.arrivals().size();
    line.link.send(frames::controlFrame(Control::RequestSystemData));
    ASSERT_TRUE(line.link.nextAnswer(10000));
    EXPECT_LT(longestPause(line.link.arrivals(), firstOfNext).ms, kGapMs);
}

TEST(SimulatedUnit, NoiseBetweenAnswersIsSkippedByAProperReceiver) {
    Line line({QStringLiteral("--noise")});
    ASSERT_TRUE(line.connected);
    EXPECT_EQ(line.login(), 4);
    EXPECT_EQ(line.link.statusFor(frames::dataFrame(frames::befehl_cu2, QByteArray(62, 3))), 1);
    line.link.send(frames::controlFrame(Control::RequestSwitchingTimes));
    const std::optional<QByteArray> times = line.link.nextAnswer();
    ASSERT_TRUE(times);
    EXPECT_TRUE(goodChecksum(*times));
    qsizetype received = 0;
    for (const RawLink::Arrival& arrival : line.link.arrivals())
        received += arrival.bytes;
    // More bytes arrived than the two four-byte answers and the switching-times answer, so the
    // surplus was noise that nextAnswer stepped over.
    EXPECT_GT(received, 4 + 4 + times->size());
}

TEST(SimulatedUnit, HangUpMidAnswerDropsTheLineAndEnds) {
    // The simulator hangs up after 20000 bytes, inside the system data answer. It must then exit
    // with code 0 and remove its link path.
    Line line({QStringLiteral("--hangup-after"), QStringLiteral("20000")});
    ASSERT_TRUE(line.connected);
    ASSERT_EQ(line.login(), 4);
    line.link.send(frames::controlFrame(Control::RequestSystemData));
    EXPECT_FALSE(line.link.nextAnswer(5000));
    EXPECT_TRUE(line.link.lost());
    EXPECT_TRUE(line.simulator.waitForExit(5000));
    EXPECT_EQ(line.simulator.process().exitCode(), 0);
    EXPECT_FALSE(QFileInfo(line.simulator.linkPath()).isSymLink()) << "the link goes with the line";
}

TEST(SimulatedUnit, ServesAConfigurationFile) {
    QTemporaryDir folder;
    SystemImage image = demoInstallation().systemdaten;
    // The first and last received bytes are set to values of the test's own, so a served demo
    // image would not match.
    image(layout::kReceivedFirst) = 42;
    image(layout::kReceivedLast) = 43;
    const QString file = folder.filePath(QStringLiteral("anlage.cfg"));
    ASSERT_FALSE(saveWholeFile(file, config_file::format(image)));
    Line line({QStringLiteral("--image"), file});
    ASSERT_TRUE(line.connected);
    ASSERT_EQ(line.login(), 4);
    line.link.send(frames::controlFrame(Control::RequestSystemData));
    const std::optional<QByteArray> data = line.link.nextAnswer();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->mid(2, 51968), region(image, layout::kReceivedFirst, layout::kReceivedLast));
}
} // namespace

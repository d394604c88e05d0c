#include "cli/cli.h"
#include "cli_harness.h"
#include "support/scaled_timeline.h"
#include "support/simulator_process.h"
#include "support/write_all_image.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// "write" runs the write-all sequence at its real pace: a tick of 500 ms per frame and the line time
// of 50 kB, about a minute. Here the tool runs in-process on a clock ten times faster, against the
// simulated unit through the real serial stack; the order of events stays the same. The waits on the
// unit stay in real time, so a loaded machine's stall is not taken for a silent unit.
namespace {
constexpr int kSpeedUp = 10;

struct WriteRun {
    ExitStatus status;
    QStringList messages;
    std::optional<SystemImage> unitAfterwards;
};

// Every byte of the file differs from the unit's, so that whatever the sequence sends, and whatever it
// must not send, shows in the unit afterwards.
SystemImage changedInstallation() {
    SystemImage image = demoInstallation().systemdaten;
    for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address)
        image(address) = static_cast<std::uint8_t>(image(address) + 1);
    return image;
}

WriteRun writeFile(const SystemImage& image, const QString& code, const QStringList& faults) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("anlage.cfg"));
    EXPECT_FALSE(saveWholeFile(file, config_file::format(image)));
    SimulatorProcess simulator(faults);
    EXPECT_TRUE(simulator.started());
    ScaledTimeline timeline(kSpeedUp, ScaledTimeline::UnitWaits::Real);
    RecordingConsole console;
    CliContext context{timeline, console, [code] { return std::optional<QString>(code); }, {}};
    const ExitStatus status =
        runCli({QStringLiteral("--port"), simulator.linkPath(), QStringLiteral("write"), file}, context);
    return {status, console.errors, simulator.dumpedImage()};
}

TEST(CliWriteAll, LevelFourLandsByteForByteAndARefusedFrameIsSentAgain) {
    const SystemImage changed = changedInstallation();
    const WriteRun run = writeFile(changed, QString::fromLatin1(demo::kLevel4Code),
                                   {QStringLiteral("--nak-at"), QStringLiteral("6")});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.messages.join('\n').toStdString();
    EXPECT_TRUE(run.messages.contains(QStringLiteral("Systemdaten gesendet")));
    ASSERT_TRUE(run.unitAfterwards);
    EXPECT_EQ(
        differences(*run.unitAfterwards, imageAfterWriteAll(demoInstallation().systemdaten, changed, false)),
        QList<int>{});
}

TEST(CliWriteAll, LevelThreeSendsTheShortAmplifierRows) {
    const SystemImage changed = changedInstallation();
    const WriteRun run = writeFile(changed, QString::fromLatin1(demo::kLevel3Code), {});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.messages.join('\n').toStdString();
    ASSERT_TRUE(run.unitAfterwards);
    EXPECT_EQ(
        differences(*run.unitAfterwards, imageAfterWriteAll(demoInstallation().systemdaten, changed, true)),
        QList<int>{});
    const int field54OfRow1 = demoInstallation().blockStart(1) + 53;
    EXPECT_EQ((*run.unitAfterwards)(field54OfRow1), demoInstallation().systemdaten(field54OfRow1));
}

TEST(CliWriteAll, EndsWithTheUnitsSilenceOrItsLoss) {
    struct Case {
        QStringList faults;
        ExitStatus status;
        const char* message;
    };
    const Case cases[] = {
        {{QStringLiteral("--drop-ack"), QStringLiteral("3")}, ExitStatus::UnitFailed, "keine Quittung"},
        {{QStringLiteral("--hangup-after"), QStringLiteral("30000")}, ExitStatus::PortFailed, "abgebrochen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faults.join(' ').toStdString());
        const WriteRun run =
            writeFile(changedInstallation(), QString::fromLatin1(demo::kLevel4Code), c.faults);
        EXPECT_EQ(run.status, c.status) << run.messages.join('\n').toStdString();
        EXPECT_TRUE(run.messages.join('\n').contains(QString::fromUtf8(c.message)))
            << run.messages.join('\n').toStdString();
    }
}
} // namespace

/*
 * Drives a SimulatedManager over the link path of a SimulatorProcess through login, read-all and
 * write-all, and compares what arrives on each side with the demo installation or with a modified
 * image. Fault options passed to the simulator decide how each sequence should end: a refused
 * frame, a dropped acknowledgement, a corrupted or paused answer, or a hang-up. Reads run on a
 * QtTimeline and writes on a ScaledTimeline with UnitWaits::Real. Every wait goes through
 * waitUntil with a timeout, so a sequence that never ends fails the test instead of hanging it.
 */
#include "core/demo/demo_installation.h"
#include "core/files/config_file.h"
#include "core/files/whole_file.h"
#include "core/model/image_layout.h"
#include "core/model/system_model.h"
#include "core/protocol/qt_timeline.h"
#include "support/demo_images.h"
#include "support/scaled_timeline.h"
#include "support/simulated_manager.h"
#include "support/simulator_process.h"
#include "support/write_all_image.h"

#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// The program's own protocol core (receiver, transfers, write-all) against the simulated unit, through
// the real serial stack. Write-all runs on a faster clock: its line time and ticks would take a minute.
namespace {
using Outcome = ProtocolEvents::Outcome;

constexpr int kWriteAllSpeedUp = 20;

TEST(ProtocolAgainstSimulatedUnit, ReadAllMirrorsTheUnitByteForByte) {
    SimulatorProcess simulator;
    ASSERT_TRUE(simulator.started());
    QtTimeline timeline;
    SimulatedManager manager(simulator.linkPath(), timeline);
    ASSERT_TRUE(manager.login(demo::kLevel4Code));
    ASSERT_TRUE(manager.readAll());
    // The test waits for the system data answer because it is requested second. The expected list
    // then fixes the order as switching times first, both reported good.
    ASSERT_TRUE(waitUntil([&] { return manager.responded(frames::befehl_systemdaten); }, 10000));
    EXPECT_EQ(manager.responses, (QList<std::pair<int, bool>>{{frames::befehl_gongzeiten, true},
                                                              {frames::befehl_systemdaten, true}}));
    const SystemModel& unit = demoInstallation();
    // The loop covers kReceivedFirst to kReceivedLast inclusive and streams the address, so a
    // mismatch names the first address that differs.
    for (int address = layout::kReceivedFirst; address <= layout::kReceivedLast; ++address)
        ASSERT_EQ(manager.model.systemdaten(address), unit.systemdaten(address)) << address;
    EXPECT_EQ(manager.model.unit_daten, unit.unit_daten);
    EXPECT_EQ(manager.model.makrodaten, unit.makrodaten);
    EXPECT_EQ(manager.model.gongzeiten, unit.gongzeiten);
    EXPECT_EQ(manager.model.messwerte, unit.messwerte);
    EXPECT_EQ(manager.model.bez_bereich(6), unit.bezeichnungen(LabelKind::Bereich, 6));
}

TEST(ProtocolAgainstSimulatedUnit, WriteAllOfAFileLandsByteForByte) {
    // The code is the login code. levelThree tells imageAfterWriteAll and the final check which
    // fields a level-3 write leaves as they were. The faults go to the simulator.
    struct Case {
        const char* code;
        bool levelThree;
        QStringList faults;
    };
    // The refused frame (status 0) is sent again and the sequence still completes.
    const Case cases[] = {{demo::kLevel4Code, false, {}},
                          {demo::kLevel3Code, true, {QStringLiteral("--nak-at"), QStringLiteral("6")}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("geaendert.cfg"));
        const SystemImage modified = modifiedInstallation();
        // A true result from saveWholeFile counts as a failure, so the case stops before any
        // simulator starts.
        ASSERT_FALSE(saveWholeFile(file, config_file::format(modified)));

        SimulatorProcess simulator(c.faults);
        ASSERT_TRUE(simulator.started());
        ScaledTimeline timeline(kWriteAllSpeedUp, ScaledTimeline::UnitWaits::Real);
        SimulatedManager manager(simulator.linkPath(), timeline);
        // The file is read against the model's current system data and then applied to the model,
        // so the write sends the file's content and not the empty model.
        auto loaded = config_file::read(file, manager.model.systemdaten);
        ASSERT_TRUE(std::holds_alternative<config_file::Loaded>(loaded));
        config_file::apply(manager.model, std::get<config_file::Loaded>(loaded));

        ASSERT_TRUE(manager.login(c.code));
        // Right after each step has handed its frame over, every command a user could choose is tried.
        QTimer interruption;
        interruption.setSingleShot(true);
        // tries counts the shots that found the write still running. letThrough adds up what
        // tryEveryCommand reports got through, and it must stay 0 for the whole sequence.
        int tries = 0;
        int letThrough = 0;
        QObject::connect(&interruption, &QTimer::timeout, [&] {
            // A shot that arrives after the sequence has ended is neither a try nor counted.
            if (!manager.session().writeAll().running())
                return;
            ++tries;
            letThrough += manager.tryEveryCommand();
        });
        // Each status change restarts the single-shot timer with 0 ms, so the try runs from the
        // event loop after the step's own handler has returned. Several changes within one loop
        // turn collapse into a single try.
        QObject::connect(&manager.session().events(), &ProtocolEvents::serAktivChanged, &interruption,
                         [&interruption] { interruption.start(0); });
        ASSERT_TRUE(manager.writeAll());
        ASSERT_TRUE(waitUntil([&] { return manager.finished.has_value(); }, 60000));
        EXPECT_EQ(*manager.finished, Outcome::Completed);
        EXPECT_EQ(letThrough, 0);
        EXPECT_GE(tries, 75) << "a try in every step";
        const std::optional<SystemImage> dumped = simulator.dumpedImage();
        ASSERT_TRUE(dumped);
        // The expected dump starts from the demo image the simulator holds and takes what a write
        // of the model's data at the given level changes.
        const SystemImage expected =
            imageAfterWriteAll(demoInstallation().systemdaten, manager.model.systemdaten, c.levelThree);
        EXPECT_EQ(differences(*dumped, expected), QList<int>{});
        EXPECT_EQ((*dumped)(34544 + 53) == modified(34544 + 53), !c.levelThree)
            << "field 54 of an amplifier row is sent at level 4 only";
    }
}

TEST(ProtocolAgainstSimulatedUnit, ALostAcknowledgementAbandonsTheWrite) {
    // With this option the simulator withholds its third answer, so the write must end with
    // NoAcknowledgement instead of completing.
    SimulatorProcess simulator({QStringLiteral("--drop-ack"), QStringLiteral("3")});
    ASSERT_TRUE(simulator.started());
    ScaledTimeline timeline(kWriteAllSpeedUp, ScaledTimeline::UnitWaits::Real);
    SimulatedManager manager(simulator.linkPath(), timeline);
    ASSERT_TRUE(manager.login(demo::kLevel4Code));
    ASSERT_TRUE(manager.writeAll());
    ASSERT_TRUE(waitUntil([&] { return manager.finished.has_value(); }, 60000));
    EXPECT_EQ(*manager.finished, Outcome::NoAcknowledgement);
}

TEST(ProtocolAgainstSimulatedUnit, ACorruptedOrInterruptedAnswerChangesNothing) {
    const QStringList faults[] = {{QStringLiteral("--corrupt"), QStringLiteral("225")},
                                  {QStringLiteral("--gap-at"), QStringLiteral("20000")}};
    // Each fault gets its own simulator, manager and fresh model, and SCOPED_TRACE labels a
    // failure with the option's text.
    for (const QStringList& fault : faults) {
        SCOPED_TRACE(fault.join(QLatin1Char(' ')).toStdString());
        SimulatorProcess simulator(fault);
        ASSERT_TRUE(simulator.started());
        QtTimeline timeline;
        SimulatedManager manager(simulator.linkPath(), timeline);
        // A default-constructed model gives the contents before any read, to show that the bad
        // system data answer was not applied.
        const SystemModel untouched;
        ASSERT_TRUE(manager.login(demo::kLevel4Code));
        ASSERT_TRUE(manager.readAll());
        // Switching times first, then the system data: bad, or abandoned at the pause. It is over once
        // every byte the unit sends (the login's answer too) is in and the receiver is idle again.
        const qint64 answers = frames::responseFrameLength(frames::befehl_steuer) +
                               frames::responseFrameLength(frames::befehl_gongzeiten) +
                               frames::responseFrameLength(frames::befehl_systemdaten);
        // The byte count must equal the sum exactly. Together with receiver status 0, this means
        // every answer has been taken in and the last one finished or dropped, so nothing arriving
        // later can change the checks below.
        ASSERT_TRUE(waitUntil(
            [&] {
                return manager.bytesReceived == answers &&
                       manager.session().receiver().empfangs_status() == 0;
            },
            10000));
        EXPECT_TRUE(manager.responded(frames::befehl_gongzeiten));
        // The system data answer may be reported bad, or not reported at all, but never good.
        EXPECT_FALSE(manager.responses.contains(std::make_pair(int(frames::befehl_systemdaten), true)));
        EXPECT_EQ(differences(manager.model.systemdaten, untouched.systemdaten), QList<int>{});
        EXPECT_EQ(manager.model.gongzeiten, demoInstallation().gongzeiten) << "their own answer was good";
        EXPECT_EQ(manager.model.unit_daten, untouched.unit_daten);
        EXPECT_EQ(manager.model.bez_makro(1), untouched.bezeichnungen(LabelKind::Makro, 1));
    }
}

TEST(ProtocolAgainstSimulatedUnit, TheUnitVanishingMidTransferEndsTheWrite) {
    // The simulator hangs up after 30000 bytes. The write must then end with PortClosed, the
    // manager must mark the line lost, and the simulator process must exit on its own.
    SimulatorProcess simulator({QStringLiteral("--hangup-after"), QStringLiteral("30000")});
    ASSERT_TRUE(simulator.started());
    ScaledTimeline timeline(kWriteAllSpeedUp, ScaledTimeline::UnitWaits::Real);
    SimulatedManager manager(simulator.linkPath(), timeline);
    ASSERT_TRUE(manager.login(demo::kLevel4Code));
    ASSERT_TRUE(manager.writeAll());
    ASSERT_TRUE(waitUntil([&] { return manager.finished.has_value(); }, 30000));
    EXPECT_EQ(*manager.finished, Outcome::PortClosed);
    EXPECT_TRUE(manager.lost);
    EXPECT_TRUE(simulator.waitForExit(5000));
}
} // namespace

#include "core/demo/demo_installation.h"
#include "core/model/image_layout.h"
#include "core/protocol/qt_timeline.h"
#include "support/demo_images.h"
#include "support/simulated_manager.h"
#include "support/simulator_process.h"

#include <gtest/gtest.h>

// Frames still in flight, against the simulated unit at the real line rate: a frame needs seconds to
// leave, and the port's own queue holds what the pseudo-terminal cannot take yet.
namespace {
const QString kWait = QStringLiteral("Bitte warten: Eine Übertragung zur Zentrale läuft noch.");

// Runs the event loop for ms.
void pass(int ms) {
    waitUntil([] { return false; }, ms);
}

TEST(FramesInFlight, CommandsMidFrameAreRefusedAndTheFrameArrivesWhole) {
    SimulatorProcess simulator({QStringLiteral("--line-rate")});
    ASSERT_TRUE(simulator.started());
    QtTimeline timeline;
    SimulatedManager manager(simulator.linkPath(), timeline);
    ASSERT_TRUE(manager.login(demo::kLevel4Code));
    manager.acknowledgements.clear();

    ASSERT_TRUE(manager.session().transfers().sendMacros()); // 4083 bytes: 4.3 s on the line
    pass(1000);
    EXPECT_EQ(manager.tryEveryCommand(), 0);
    EXPECT_EQ(manager.notices, QStringList(6, kWait));
    EXPECT_TRUE(manager.port().isOpen());

    ASSERT_TRUE(waitUntil([&] { return !manager.acknowledgements.isEmpty(); }, 10000));
    EXPECT_EQ(manager.acknowledgements, QList<int>{int(frames::Status::Ok)});
    const std::optional<SystemImage> unit = simulator.dumpedImage();
    ASSERT_TRUE(unit);
    ASSERT_NE(differences(demoInstallation().systemdaten, manager.model.systemdaten, layout::kMacrosFirst,
                          layout::kMacrosLast),
              QList<int>{});
    EXPECT_EQ(differences(*unit, manager.model.systemdaten, layout::kMacrosFirst, layout::kMacrosLast),
              QList<int>{});
}

TEST(FramesInFlight, ALateAnswerToTheStartCommandDoesNotMoveTheWrite) {
    // The unit answers the start command a second late, while the first settings block (21758 bytes,
    // 23 s on the line) still waits in the port's queue.
    SimulatorProcess simulator(
        {QStringLiteral("--line-rate"), QStringLiteral("--late-start-ack"), QStringLiteral("1000")});
    ASSERT_TRUE(simulator.started());
    QtTimeline timeline;
    SimulatedManager manager(simulator.linkPath(), timeline);
    ASSERT_TRUE(manager.login(demo::kLevel4Code));
    manager.acknowledgements.clear();
    bool queuedAtTheAnswer = false;
    QObject::connect(&manager.session().events(), &ProtocolEvents::acknowledgementReceived,
                     [&] { queuedAtTheAnswer = manager.port().device().bytesToWrite() > 0; });

    ASSERT_TRUE(manager.writeAll());
    ASSERT_TRUE(waitUntil([&] { return !manager.acknowledgements.isEmpty(); }, 3000));
    if (!queuedAtTheAnswer)
        GTEST_SKIP() << "the pseudo-terminal took the whole first settings block at once";
    pass(1500); // three ticks
    const WriteAllSequence& sequence = manager.session().writeAll();
    EXPECT_EQ(sequence.sende_schritt(), QStringLiteral("CU2"))
        << "the second settings block waits for CU1's answer";
    EXPECT_EQ(sequence.position(), QStringLiteral("CU1"));
    EXPECT_TRUE(sequence.running());
}
} // namespace

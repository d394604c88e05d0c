/*
 * Checks that the tool, pointed at a port that another open handle already holds, ends with status
 * 3, names the port as in use by another program, and puts no byte on the line.
 */
#include "cli_harness.h"
#include "support/simulator_process.h"

#include <QSerialPort>
#include <gtest/gtest.h>

// sonvero-cli on a line that another program holds: it says so, sends nothing and ends with 3.
namespace {
TEST(CliPortRefusal, ALineInUseByAnotherProgramIsNamedAsSuch) {
    // The simulator hangs up at the first byte it gets, so a simulator that is still running at
    // the end shows that the tool stayed silent.
    SimulatorProcess simulator({QStringLiteral("--hangup-after"), QStringLiteral("1")});
    ASSERT_TRUE(simulator.started());
    QSerialPort other;
    other.setPortName(simulator.linkPath());
    // This handle stays open for the whole run, so the tool finds the line already taken.
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    const ProgramRun run =
        runProgram({QStringLiteral("--port"), simulator.linkPath(), QStringLiteral("reset")},
                   QString::fromLatin1(demo::kLevel4Code));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 3) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("Schnittstelle prüfen! " + simulator.linkPath() +
                                    " wird von einem anderen Programm benutzt."))
        << run.errors.toStdString();
    // If waitForExit times out, the simulator never hung up and so never received a byte.
    EXPECT_FALSE(simulator.waitForExit(300)) << "the unit got a byte";
}
} // namespace

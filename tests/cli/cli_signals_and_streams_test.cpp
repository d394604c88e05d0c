#include "cli_harness.h"
#include "core/files/logbook_file.h"
#include "core/protocol/frames.h"
#include "support/simulator_process.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

// sonvero-cli in a script's hands: stopped by a signal in the middle of a write, its output piped into
// a reader that has gone, started with its standard streams closed. It never leaves the unit with a
// cut frame or logged in, and never puts a byte of its own messages onto the line.
namespace {
const QString kLevel4 = QString::fromLatin1(demo::kLevel4Code);

QStringList onPort(const SimulatorProcess& simulator, const QStringList& arguments) {
    return QStringList{QStringLiteral("--port"), simulator.linkPath()} + arguments;
}

// What a write-all that was stopped after amplifier row `rows` has sent, logout included.
QStringList writeStoppedAfterRow(int rows) {
    QStringList frames{QStringLiteral("Steuer 1"), QStringLiteral("Steuer 10"), QStringLiteral("Daten 229"),
                       QStringLiteral("Daten 230")};
    for (int row = 1; row <= rows; ++row)
        frames << QStringLiteral("Daten 231 Zeile %1").arg(row);
    return frames << QStringLiteral("Steuer 2");
}

// Each signal stops the write in the middle of a unit row: that row arrives whole, then the logout.
TEST(CliSignalsAndStreams, AnInterruptedWriteEndsAfterTheRowOnTheLineAndLogsOut) {
    SystemImage changed = demoInstallation().systemdaten;
    for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address)
        changed(address) = static_cast<std::uint8_t>(changed(address) + 1);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("anlage.cfg"));
    ASSERT_FALSE(saveWholeFile(file, config_file::format(changed)));

    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        SimulatorProcess simulator;
        ASSERT_TRUE(simulator.started());
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SONVERO_CODE"), kLevel4);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), testDataHome());
        tool.setProcessEnvironment(environment);
        // As from a terminal: a test run in the background may have been started with SIGINT ignored,
        // and the tool keeps a signal ignored that it was started to ignore.
        tool.setChildProcessModifier([] {
            ::setsid();
            std::signal(SIGINT, SIG_DFL);
        });
        tool.start(QStringLiteral(SONVERO_CLI_EXE), onPort(simulator, {QStringLiteral("write"), file}));
        ASSERT_TRUE(tool.waitForStarted());
        const QDeadlineTimer deadline(20000);
        while (!simulator.frameLog().contains(QStringLiteral("Daten 231 Zeile 3")) && !deadline.hasExpired())
            QThread::msleep(2);
        ASSERT_FALSE(deadline.hasExpired()) << frameList(simulator.frameLog());
        // Row 4 follows 500 ms after row 3 and is on the line for its 71 ms at 9600 baud: the signal
        // comes while it is, unless the machine is slow, which only moves it to another row.
        QThread::msleep(535);
        ::kill(static_cast<pid_t>(tool.processId()), signal);
        ASSERT_TRUE(tool.waitForFinished(10000)) << frameList(simulator.frameLog());
        const QString errors = QString::fromUtf8(tool.readAllStandardError());
        const QStringList frames = simulator.receivedFrames();
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 1) << errors.toStdString();
        const QRegularExpressionMatch stopped =
            QRegularExpression(QStringLiteral("Schreiben abgebrochen bei AU Zeile (\\d+)")).match(errors);
        ASSERT_TRUE(stopped.hasMatch()) << errors.toStdString();
        const int rows = stopped.captured(1).toInt();
        EXPECT_GE(rows, 3);
        EXPECT_EQ(frameList(frames), frameList(writeStoppedAfterRow(rows)));
        const std::optional<SystemImage> unit = simulator.dumpedImage();
        ASSERT_TRUE(unit);
        const SystemModel& demo = demoInstallation();
        for (int row = 1; row <= rows + 1; ++row) {
            const int first = demo.blockStart(row);
            const int last = first + frames::unitRowCells(row, false) - 1;
            const SystemImage& expected = row <= rows ? changed : demo.systemdaten;
            EXPECT_EQ(differences(*unit, expected, first, last), QList<int>{}) << "row " << row;
        }
    }
}

// The reader of the table has gone before it came: the file is saved, the unit logged out.
TEST(CliSignalsAndStreams, AClosedPipeStillSavesAndLogsOut) {
    SimulatorProcess simulator;
    ASSERT_TRUE(simulator.started());
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("lb.log"));
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);
    const int writeEnd = pipeEnds[1];
    const ProgramRun run =
        runProgram(onPort(simulator, {QStringLiteral("logbook"), QStringLiteral("-o"), out}), kLevel4, 30000,
                   [writeEnd] { ::dup2(writeEnd, STDOUT_FILENO); });
    ::close(writeEnd);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 2) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Die Tabelle konnte nicht ausgegeben werden")))
        << run.errors.toStdString();
    EXPECT_EQ(fileContent(out), logbook_file::format(demoInstallation().logbuchdaten));
    EXPECT_EQ(receivedFrames(simulator), "Steuer 1 | Steuer 4 | Steuer 2");
}

// Started with stdin, stdout and stderr closed, the tool must not open the port as one of them: its
// messages would go to the unit.
TEST(CliSignalsAndStreams, ClosedStandardStreamsNeverReachTheLine) {
    SimulatorProcess simulator;
    ASSERT_TRUE(simulator.started());
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("lb.log"));
    const ProgramRun run = runProgram(
        onPort(simulator, {QStringLiteral("logbook"), QStringLiteral("-o"), out}), kLevel4, 30000, [] {
            for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
                ::close(fd);
        });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(fileContent(out), logbook_file::format(demoInstallation().logbuchdaten));
    EXPECT_EQ(receivedFrames(simulator), "Steuer 1 | Steuer 4 | Steuer 2");
}
} // namespace

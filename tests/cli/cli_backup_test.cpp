/*
 * Runs the command-line tool against a simulated unit and checks the backups it leaves. Each test
 * points SONVERO_BACKUP_DIR, or XDG_DATA_HOME, at a temporary folder and starts a
 * SimulatorProcess. It runs `read` as a separate program and `write` through runCli in-process,
 * then inspects the folder through backups::list and the `backups` command. writeInProcess returns
 * the exit status, the reported messages and the image the simulator dumped, so a written backup
 * can be matched against what the unit really holds.
 */
#include "cli/cli.h"
#include "cli_harness.h"
#include "core/program/program_identity.h"
#include "core/safety/backups.h"
#include "core/safety/safety_folders.h"
#include "support/scaled_timeline.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// `read` and `write` leave a backup of what they read or wrote, unless told not to; `backups` lists
// them; a backup folder that takes no files costs the backup, never the transfer. `read` runs as the
// program; `write`, which takes a minute at its real pace, in-process on a clock ten times faster.
namespace {
const QString kLevel4 = QString::fromLatin1(demo::kLevel4Code);
constexpr int kSpeedUp = 10;

// Puts the global --port option, naming the simulator's link, before the command's own arguments.
QStringList onPort(const SimulatorProcess& simulator, const QStringList& arguments) {
    return QStringList{QStringLiteral("--port"), simulator.linkPath()} + arguments;
}

struct WriteRun {
    ExitStatus status;
    QString messages;
    // What the simulator reports as its image after the write.
    std::optional<SystemImage> unitAfterwards;
};

// The context answers every request for a code with kLevel4 and hands backupFolder to the tool;
// messages are the reported lines joined with newlines.
WriteRun writeInProcess(const QString& file, const QString& backupFolder, const QStringList& options = {}) {
    SimulatorProcess simulator;
    EXPECT_TRUE(simulator.started());
    ScaledTimeline timeline(kSpeedUp);
    RecordingConsole console;
    CliContext context{timeline, console, [] { return std::optional<QString>(kLevel4); },
                       {},       nullptr, backupFolder};
    const ExitStatus status =
        runCli(onPort(simulator, QStringList{QStringLiteral("write"), file} + options), context);
    return {status, console.errors.join(QLatin1Char('\n')), simulator.dumpedImage()};
}

TEST(CliBackup, ReadAndWriteLeaveTheirImagesAndTheListShowsThemNewestFirst) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Sicherungen"));
    // The folder does not exist yet, so the first backup has to create it.
    const QStringList environment{QStringLiteral("SONVERO_BACKUP_DIR=") + folder};
    const QString read = home.filePath(QStringLiteral("gelesen.cfg"));
    {
        SimulatorProcess simulator;
        ASSERT_TRUE(simulator.started());
        const ProgramRun run =
            runProgram(onPort(simulator, {QStringLiteral("read"), QStringLiteral("-o"), read}), kLevel4,
                       30000, {}, environment);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("Sicherung gespeichert: „%1/").arg(folder)))
            << run.errors.toStdString();
    }
    // One read so far: a single backup of kind Read, byte for byte the file the read saved.
    std::vector<backups::Backup> found = backups::list(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().kind, backups::Kind::Read);
    EXPECT_EQ(fileContent(found.front().path), fileContent(read));

    // Another installation written: the backup is what the unit then holds.
    SystemImage changed = *imageInFile(read);
    // Only the name changes: the final listing shows the written backup as Nathaus and the read
    // one as Rathaus.
    changed(9248) = 'N';
    const QString toWrite = home.filePath(QStringLiteral("neu.cfg"));
    ASSERT_FALSE(saveWholeFile(toWrite, config_file::format(changed)));
    const WriteRun run = writeInProcess(toWrite, folder);
    ASSERT_EQ(run.status, ExitStatus::Success) << run.messages.toStdString();
    // The list is newest first, so the write's backup is at the front.
    found = backups::list(folder);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found.front().kind, backups::Kind::Written);
    const std::optional<SystemImage> written = imageInFile(found.front().path);
    ASSERT_TRUE(written);
    ASSERT_TRUE(run.unitAfterwards);
    // Compared over kFileFirst to kSwitchingTimesLast only; an empty list means no address in that
    // range differs.
    EXPECT_EQ(differences(*written, *run.unitAfterwards, layout::kFileFirst, layout::kSwitchingTimesLast),
              QList<int>{});

    // The same list as the window "Sicherungen".
    const ProgramRun listed = runProgram({QStringLiteral("backups"), QStringLiteral("--csv")}, std::nullopt,
                                         30000, {}, environment);
    ASSERT_EQ(listed.exitCode, 0) << listed.errors.toStdString();
    QStringList expected;
    // The expected CSV is backups::listing with ';' between fields and CR LF after each row, the
    // last row included.
    for (const QStringList& row : backups::listing(found))
        expected << row.join(QLatin1Char(';'));
    EXPECT_EQ(listed.output, expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_TRUE(listed.output.contains(QStringLiteral(";geschrieben;Nathaus Nordst. · P-2025-017;")) &&
                listed.output.contains(QStringLiteral(";gelesen;Rathaus Nordst. · P-2025-017;")))
        << listed.output.toStdString();
}

// With --no-backup neither command mentions a Sicherung, and the folder named by
// SONVERO_BACKUP_DIR is never created.
TEST(CliBackup, NoBackupLeavesTheFolderAlone) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Sicherungen"));
    const QStringList environment{QStringLiteral("SONVERO_BACKUP_DIR=") + folder};
    const QString file = home.filePath(QStringLiteral("anlage.cfg"));
    SimulatorProcess simulator;
    ASSERT_TRUE(simulator.started());
    const ProgramRun read =
        runProgram(onPort(simulator, {QStringLiteral("read"), QStringLiteral("--no-backup"),
                                      QStringLiteral("-o"), file}),
                   kLevel4, 30000, {}, environment);
    EXPECT_EQ(read.exitCode, 0) << read.errors.toStdString();
    EXPECT_FALSE(read.errors.contains(QStringLiteral("Sicherung"))) << read.errors.toStdString();
    const WriteRun written = writeInProcess(file, folder, {QStringLiteral("--no-backup")});
    EXPECT_EQ(written.status, ExitStatus::Success) << written.messages.toStdString();
    EXPECT_FALSE(written.messages.contains(QStringLiteral("Sicherung"))) << written.messages.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// A plain file stands where the folder should be, so saving a backup fails while the transfer
// itself must still succeed.
TEST(CliBackup, AFolderThatTakesNoFilesCostsOnlyTheBackup) {
    QTemporaryDir home;
    const QString inTheWay = home.filePath(QStringLiteral("keinOrdner"));
    ASSERT_FALSE(saveWholeFile(inTheWay, "x"));
    const QStringList environment{QStringLiteral("SONVERO_BACKUP_DIR=") + inTheWay};
    const QString file = home.filePath(QStringLiteral("anlage.cfg"));
    SimulatorProcess simulator;
    ASSERT_TRUE(simulator.started());
    const ProgramRun read =
        runProgram(onPort(simulator, {QStringLiteral("read"), QStringLiteral("-o"), file}), kLevel4, 30000,
                   {}, environment);
    EXPECT_EQ(read.exitCode, 0) << read.errors.toStdString();
    // Exactly one failure message for the one backup attempt, and the read still reports its data
    // and leaves a loadable file.
    EXPECT_EQ(read.errors.count(QStringLiteral("Die Sicherung konnte nicht gespeichert werden")), 1)
        << read.errors.toStdString();
    EXPECT_TRUE(read.errors.contains(QStringLiteral("Systemdaten gelesen"))) << read.errors.toStdString();
    ASSERT_TRUE(imageInFile(file).has_value());

    const WriteRun written = writeInProcess(file, inTheWay);
    EXPECT_EQ(written.status, ExitStatus::Success) << written.messages.toStdString();
    // The write also reports one failed backup, yet ends with Success and its sent message.
    EXPECT_EQ(written.messages.count(QStringLiteral("Die Sicherung konnte nicht gespeichert werden")), 1)
        << written.messages.toStdString();
    EXPECT_TRUE(written.messages.contains(QStringLiteral("Systemdaten gesendet")))
        << written.messages.toStdString();
}

TEST(CliBackup, TheToolAndTheManagerShareTheDataFolder) {
    // The Manager finds its folders with the same two calls.
    QTemporaryDir home;
    // XDG_DATA_HOME is set only around SafetyFolders::standard(); the separate program gets the
    // same value through its environment instead.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    setProgramIdentity();
    const SafetyFolders folders = SafetyFolders::standard();
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folders.backups, home.path() + QStringLiteral("/Sonvero/Sicherungen"));
    // A backup saved at a fixed time, so its file name can be checked in full: date, time, kind
    // and installation name.
    ASSERT_TRUE(std::holds_alternative<QString>(
        backups::save(folders.backups, demoInstallation().systemdaten, backups::Kind::Read,
                      QDateTime(QDate(2025, 3, 2), QTime(10, 11, 12)))));

    const ProgramRun listed = runProgram({QStringLiteral("backups")}, std::nullopt, 30000, {},
                                         {QStringLiteral("XDG_DATA_HOME=") + home.path()});
    ASSERT_EQ(listed.exitCode, 0) << listed.errors.toStdString();
    EXPECT_TRUE(listed.output.contains(
        QStringLiteral("2025-03-02_10-11-12_gelesen_Rathaus Nordst. · P-2025-017.cfg")))
        << listed.output.toStdString();
}
} // namespace

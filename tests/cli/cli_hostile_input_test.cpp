/*
 * Feeds sonvero-cli malformed or unwritable input and checks that each refusal exits with 2 before
 * the simulated unit receives any frame, and that Latin-1 file names are read and written.
 * Configuration files are built from the demo installation's formatted lines, then cut, repeated,
 * sorted or doubled. Targets are over-long names, folders that take no files, links into them and
 * names given as raw bytes. The CliLatinOneNames fixture runs the tool through /bin/sh, so names
 * reach it unchanged, and inspects the results with POSIX calls, because Qt decodes names and
 * would not find them.
 */
#include "cli_harness.h"
#include "core/files/logbook_file.h"
#include "core/files/whole_file.h"
#include "support/simulator_process.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// sonvero-cli fed what a script may hand it by mistake: files that are not a configuration as written,
// things that are no file, names that are not UTF-8, targets that cannot be written. Each is refused
// before the simulated unit sees a single frame, with a message a terminal shows as it is meant.
namespace {
const QString kLevel4 = QString::fromLatin1(demo::kLevel4Code);

QStringList onPort(const SimulatorProcess& simulator, const QStringList& arguments) {
    return QStringList{QStringLiteral("--port"), simulator.linkPath()} + arguments;
}

// The ASSERT only ends this helper, not the calling test; the caller goes on after a failed save.
void writeFile(const QString& path, const QByteArray& bytes) {
    ASSERT_FALSE(saveWholeFile(path, bytes)) << path.toStdString();
}

// The demo installation as a written configuration file, one element per line (without its CR LF).
QList<QByteArray> writtenLines() {
    // The formatted file ends with a newline, so the split leaves an empty last element, which is
    // removed here.
    QList<QByteArray> lines = config_file::format(demoInstallation().systemdaten).split('\n');
    lines.removeLast();
    return lines;
}

QByteArray joined(const QList<QByteArray>& lines) {
    // Puts the lines back together with the trailing newline the split took off.
    return lines.join('\n') + '\n';
}

// A character that moves the cursor, clears the screen or is a NUL, apart from the line ends.
bool hasControlCharacter(const QString& text) {
    // C0 controls other than LF, so CR counts too, plus DEL and the C1 range, 0x7F to 0x9F.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() < 0x20 && c != QLatin1Char('\n')) || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
    });
}

// The names in a folder as the bytes they are, hidden ones too, sorted; Qt would list a name that is
// no UTF-8 as another.
QList<QByteArray> namesIn(const QByteArray& folder) {
    // A missing folder gives an empty list; . and .. are left out and the rest is sorted byte by
    // byte.
    QList<QByteArray> names;
    if (DIR* listing = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(listing))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The content of the file under these very bytes.
QByteArray bytesOf(const QByteArray& name) {
    QByteArray content;
    // Opened by the raw bytes; a file that cannot be opened reads as empty.
    const int fd = ::open(name.constData(), O_RDONLY);
    if (fd < 0)
        return content;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, n);
    ::close(fd);
    return content;
}

void writeBytes(const QByteArray& name, const QByteArray& content, mode_t mode) {
    // The mode given to open is cut by the umask and ignored for an existing file, so chmod sets
    // it exactly afterwards.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    ASSERT_GE(fd, 0) << name.toStdString();
    ASSERT_EQ(::write(fd, content.constData(), static_cast<size_t>(content.size())), content.size());
    ::close(fd);
    ::chmod(name.constData(), mode);
}

TEST(CliHostileInput, FilesOutOfOrderAndPipesAreRefusedBeforeAnythingIsSent) {
    QTemporaryDir folder;
    // The lines start at address 8704, so index 275 holds address 8979 and index 999 holds 9703;
    // removing or copying them gives the line numbers in the messages.
    const QList<QByteArray> lines = writtenLines();
    QList<QByteArray> deleted = lines;
    deleted.removeAt(275); // grep -v '^ 8979 '
    QList<QByteArray> repeated = lines;
    repeated.insert(1000, lines.at(999));
    QList<QByteArray> sorted = lines;
    std::sort(sorted.begin(), sorted.end());
    const QString fifo = folder.filePath(QStringLiteral("fifo.cfg"));
    // A FIFO under a .cfg name; the case with empty text uses it instead of a written file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        const char* name;
        const char* command;
        QByteArray text; // empty: the file is there already
        const char* message;
    };
    const Case cases[] = {
        {"one line naming the last address", "write", " 65000  5 \r\n",
         "Zeile 1 nennt Adresse 65000, die Adressen 8704 bis 64999 fehlen."},
        {"a line deleted", "write", joined(deleted), "Zeile 276 nennt Adresse 8980, Adresse 8979 fehlt."},
        {"a line deleted, one part sent", "send-macros", joined(deleted), "Zeile 276 nennt Adresse 8980"},
        {"a line repeated", "write", joined(repeated), "Zeile 1001 nennt Adresse 9703 ein zweites Mal"},
        {"sorted", "send-times", joined(sorted), "Zeile 1 nennt Adresse 10000"},
        {"a second file glued on", "write", joined(lines) + joined(lines), "Zeile 56298"},
        {"a pipe", "write", {}, "keine gewöhnliche Datei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = c.text.isEmpty() ? fifo : folder.filePath(QStringLiteral("anlage.cfg"));
        if (!c.text.isEmpty())
            writeFile(file, c.text);
        SimulatorProcess simulator;
        ASSERT_TRUE(simulator.started());
        const ProgramRun run =
            runProgram(onPort(simulator, {QLatin1String(c.command), file}), kLevel4, 10000);
        // Opening a FIFO for reading blocks until a writer comes, so finishing within 10000 shows
        // the tool refused it without waiting on it.
        ASSERT_TRUE(run.finished) << "waits for nothing";
        EXPECT_EQ(run.exitCode, 2) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        // No frame reached the simulator, so each refusal comes before anything is sent.
        EXPECT_EQ(receivedFrames(simulator), "");
    }
}

TEST(CliHostileInput, OutputThatCannotBeSavedIsRefusedBeforeAnythingIsSent) {
    QTemporaryDir folder;
    const QString intoProc = folder.filePath(QStringLiteral("verweis.cfg"));
    // A link into /proc, where the test expects saving to fail.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/sonvero/anlage.cfg"), intoProc));
    struct Case {
        const char* name;
        const char* command;
        QString target;
        const char* message;
    };
    const Case cases[] = {
        {"a name longer than the file system takes", "read",
         folder.filePath(QString(300, QLatin1Char('a')) + QStringLiteral(".cfg")),
         "Der Dateiname ist zu lang"},
        {"a folder that takes no files", "read", QStringLiteral("/proc/anlage.cfg"),
         "kann nicht gespeichert werden"},
        {"a link into such a folder", "logbook", intoProc, "kann nicht gespeichert werden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatorProcess simulator;
        ASSERT_TRUE(simulator.started());
        const ProgramRun run = runProgram(
            onPort(simulator, {QLatin1String(c.command), QStringLiteral("-o"), c.target}), kLevel4);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        EXPECT_EQ(receivedFrames(simulator), "");
    }
    // QDir::System is needed to list a link whose target is missing; only the link itself may
    // remain, so nothing was written beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System),
              QStringList{QStringLiteral("verweis.cfg")});
}

// A save that fails once the answer is in (here at the file size limit) says why, beside its number.
TEST(CliHostileInput, AFailedSaveGivesItsReason) {
    SimulatorProcess simulator;
    ASSERT_TRUE(simulator.started());
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("anlage.cfg"));
    // The lambda limits file size to 1000 bytes for the run and ignores SIGXFSZ, so an oversized
    // write fails with an error number instead of ending the process.
    const ProgramRun run = runProgram(onPort(simulator, {QStringLiteral("read"), QStringLiteral("-o"), out}),
                                      kLevel4, 30000, [] {
                                          const rlimit small{1000, 1000};
                                          ::setrlimit(RLIMIT_FSIZE, &small);
                                          std::signal(SIGXFSZ, SIG_IGN);
                                      });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 2) << run.errors.toStdString();
    const qsizetype at = run.errors.indexOf(QStringLiteral("Datei speichern. Fehler Nr.: "));
    ASSERT_GE(at, 0) << run.errors.toStdString();
    // 29 is the length of the searched prefix; the number runs to the end of its line.
    const int number = run.errors.mid(at + 29).section(QLatin1Char('\n'), 0, 0).toInt();
    EXPECT_TRUE(run.errors.contains(saveErrorReason(FileSaveError{number}))) << run.errors.toStdString();
    // The failed save leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST(CliHostileInput, FileTextInMessagesIsEscaped) {
    QTemporaryDir folder;
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    // In UTF-16LE each ASCII character of the formatted file is followed by a zero byte, so NULs
    // reach the parser and must be shown escaped.
    const QByteArray asUtf16 =
        utf16(QString::fromLatin1(config_file::format(demoInstallation().systemdaten)));
    const std::pair<QByteArray, const char*> cases[] = {
        {" 8704  \x1b[2J\x1b]0;Titel\x07 \r\n", "\\x1B[2J\\x1B]0;Titel\\x07"},
        {asUtf16, "\\x00"},
    };
    // Each case checks that the escaped form appears and that no raw control character reaches the
    // messages.
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(shown);
        const QString file = folder.filePath(QStringLiteral("anlage.cfg"));
        writeFile(file, text);
        SimulatorProcess simulator;
        ASSERT_TRUE(simulator.started());
        const ProgramRun run = runProgram(onPort(simulator, {QStringLiteral("write"), file}), kLevel4);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(shown))) << run.errors.toStdString();
        EXPECT_FALSE(hasControlCharacter(run.errors)) << run.errors.toStdString();
    }
}

// Names come as bytes; one written on an old system may be Latin-1, which is no UTF-8. Such a file is
// read, and one is written, under exactly those bytes; an existing one keeps its permissions.
class CliLatinOneNames : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    // QTemporaryDir would look for these names as Qt decodes them, and not find them.
    void TearDown() override { removeAll(folderName_); }

    // rmdir takes an empty folder and unlink a file; when both fail, the entry is a folder with
    // content, which is emptied first and then removed.
    static void removeAll(const QByteArray& folder) {
        for (const QByteArray& name : namesIn(folder)) {
            const QByteArray entry = folder + '/' + name;
            if (::rmdir(entry.constData()) != 0 && ::unlink(entry.constData()) != 0) {
                removeAll(entry);
                ::rmdir(entry.constData());
            }
        }
    }

    // The tool run in the folder by the shell, which hands the bytes over as they are: a glob finds a
    // file, printf makes a new name.
    ProgramRun inFolder(const SimulatorProcess& simulator, const QString& command) const {
        // Under sh -c the first word after the script is $0, so $1 is the folder; after cd and
        // shift, "$@" is the tool with its port, and command is appended unquoted so the shell
        // expands globs and $(printf).
        const QStringList tool{QStringLiteral("sh"), folder_.path(), QStringLiteral(SONVERO_CLI_EXE),
                               QStringLiteral("--port"), simulator.linkPath()};
        return runCommand(QStringLiteral("/bin/sh"),
                          QStringList{QStringLiteral("-c"),
                                      QStringLiteral("cd \"$1\" && shift && exec \"$@\" ") + command} +
                              tool,
                          kLevel4, 30000);
    }

    // Names are joined as bytes and never decoded.
    QByteArray named(const QByteArray& name) const { return folderName_ + '/' + name; }

    QTemporaryDir folder_;
    // Declared after folder_, so folder_ already exists when its path is encoded here; swapping
    // the two would read an unbuilt folder.
    const QByteArray folderName_ = QFile::encodeName(folder_.path());
};

TEST_F(CliLatinOneNames, AreReadAndWrittenUnderTheirOwnBytes) {
    // Names with the single byte 0xFC, which is not valid UTF-8; the log gets mode 0640 so the
    // test can check that it keeps it.
    writeBytes(named("m\xfcller.cfg"), config_file::format(demoInstallation().systemdaten), 0644);
    writeBytes(named("alt\xfc.log"), "vorher\n", 0640);
    SimulatorProcess simulator;
    ASSERT_TRUE(simulator.started());

    // The glob matches the file by its bytes, so the tool gets the name unchanged.
    const ProgramRun sent = inFolder(simulator, QStringLiteral("send-macros m*ller.cfg"));
    EXPECT_EQ(sent.exitCode, 0) << sent.errors.toStdString();
    EXPECT_TRUE(sent.errors.contains(QStringLiteral("Makros gesendet"))) << sent.errors.toStdString();

    // printf turns the octal 374 into the byte 0xFC; the message shows it escaped as \xFC.
    const ProgramRun read = inFolder(simulator, QStringLiteral("read -o \"$(printf 'out\\374.cfg')\""));
    EXPECT_EQ(read.exitCode, 0) << read.errors.toStdString();
    EXPECT_TRUE(read.errors.contains(QStringLiteral("out\\xFC.cfg"))) << read.errors.toStdString();
    const SystemImage empty{"systemdaten"};
    // The file is read by its bytes and parsed from memory.
    const auto saved = config_file::parse(bytesOf(named("out\xfc.cfg")), empty, QStringLiteral("out.cfg"));
    ASSERT_TRUE(std::holds_alternative<config_file::Loaded>(saved));
    EXPECT_EQ(differences(std::get<config_file::Loaded>(saved).image, demoInstallation().systemdaten,
                          layout::kFileFirst, layout::kSwitchingTimesLast),
              QList<int>{});

    // Overwrites the existing log; its content becomes the demo logbook and its 0640 mode must
    // survive.
    const ProgramRun logbook = inFolder(simulator, QStringLiteral("logbook -o alt*.log"));
    EXPECT_EQ(logbook.exitCode, 0) << logbook.errors.toStdString();
    EXPECT_EQ(bytesOf(named("alt\xfc.log")), logbook_file::format(demoInstallation().logbuchdaten));
    struct stat status {};
    ASSERT_EQ(::stat(named("alt\xfc.log").constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u) << "the replaced file keeps its permissions";

    // A link is saved through, as with any other name.
    ASSERT_EQ(::symlink("ziel.cfg", named("verweis\xfc.cfg").constData()), 0);
    // The link's target ziel.cfg does not exist yet; the read creates it through the link and
    // leaves the link in place.
    const ProgramRun linked = inFolder(simulator, QStringLiteral("read -o verweis*.cfg"));
    EXPECT_EQ(linked.exitCode, 0) << linked.errors.toStdString();
    EXPECT_EQ(bytesOf(named("ziel.cfg")), bytesOf(named("out\xfc.cfg")));

    // Byte-sorted listing of every name in the folder: only these five, so no temporary file or
    // renamed copy is left.
    EXPECT_EQ(namesIn(folderName_), (QList<QByteArray>{"alt\xfc.log", "m\xfcller.cfg", "out\xfc.cfg",
                                                       "verweis\xfc.cfg", "ziel.cfg"}))
        << "no file under another name, no stand-in left";
}

TEST_F(CliLatinOneNames, AFolderWhoseNameIsNoUtf8IsRefusedBeforeAnythingIsSent) {
    ASSERT_EQ(::mkdir(named("ordner\xfc").constData(), 0755), 0);
    SimulatorProcess simulator;
    ASSERT_TRUE(simulator.started());
    // The target folder exists but its name is no UTF-8; the tool must refuse, show the name
    // escaped and send nothing.
    const ProgramRun refused =
        inFolder(simulator, QStringLiteral("read -o \"$(printf 'ordner\\374/anlage.cfg')\""));
    ASSERT_TRUE(refused.finished);
    EXPECT_EQ(refused.exitCode, 2) << refused.errors.toStdString();
    EXPECT_TRUE(refused.errors.contains(QStringLiteral("ordner\\xFC/anlage.cfg")))
        << refused.errors.toStdString();
    EXPECT_EQ(receivedFrames(simulator), "") << "the refused read sent nothing";
    // Nothing was created inside the folder.
    EXPECT_EQ(namesIn(named("ordner\xfc")), QList<QByteArray>{});
}
} // namespace

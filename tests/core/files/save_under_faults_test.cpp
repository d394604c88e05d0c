#include "core/files/config_file.h"
#include "core/files/logbook_file.h"
#include "core/files/macro_file.h"
#include "core/files/switching_time_file.h"
#include "support/demo_images.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A save that fails midway must leave the file it would replace as it was: never cut short, never
// half old and half new. Each fault is made in a child process, which may lose its limits, its mounts
// or its life without harm to the test; the faults also hold for a user who may write anywhere.
namespace {
const QByteArray kOldContent = " 8704  42 \r\n";
constexpr int kSkipped = 77; // the child could not make its fault here

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs body in a child process; its exit code, or 128 plus the signal that ended it.
int inChildProcess(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        std::_Exit(body());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

bool writeProcFile(const char* path, const QByteArray& text) {
    const int fd = open(path, O_WRONLY);
    const bool written =
        fd >= 0 && write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    if (fd >= 0)
        close(fd);
    return written;
}

// Gives the calling process mounts of its own, inside a user namespace where it may mount without any
// privilege outside; false where the system does not allow that.
bool ownMounts() {
    const QByteArray uid = QByteArray::number(getuid());
    const QByteArray gid = QByteArray::number(getgid());
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeProcFile("/proc/self/setgroups", "deny") &&
           writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") &&
           writeProcFile("/proc/self/gid_map", "0 " + gid + " 1") &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

struct Fault {
    const char* name; // of the test case
    // Prepares the folder in the child and puts the old file in place; false when it cannot.
    std::function<bool(const QString& folder, const QString& file)> make;
    int errorNumber; // reported for "Datei speichern. Fehler Nr.: "
};

const Fault kFaults[] = {
    {"FullDisk",
     [](const QString& folder, const QString& file) {
         const QByteArray where = QFile::encodeName(folder);
         return ownMounts() && mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") == 0 &&
                writeAll(file, kOldContent);
     },
     61},
    {"WriteProtectedFolder",
     [](const QString& folder, const QString& file) {
         const QByteArray where = QFile::encodeName(folder);
         return writeAll(file, kOldContent) && ownMounts() &&
                mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) == 0 &&
                mount(nullptr, where.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
     },
     70},
    {"FileThatCannotBeReplaced",
     [](const QString&, const QString& file) {
         // A folder in the file's place: everything is written, and only the final replace fails.
         return QDir().mkdir(file) && writeAll(file + QStringLiteral("/alt"), kOldContent);
     },
     75},
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class FailingSave : public ::testing::TestWithParam<Fault> {};

TEST_P(FailingSave, LeavesTheOldFileAsItWasAndSaysWhy) {
    const Fault& fault = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("anlage.cfg"));
    // The child checks what it sees, as its mounts are its own; it reports by its exit code.
    const int outcome = inChildProcess([&] {
        if (!fault.make(folder.path(), file))
            return kSkipped;
        SystemModel model = demoInstallation();
        const std::optional<config_file::SaveFailure> failure = config_file::save(model, file);
        const auto* error = failure ? std::get_if<FileSaveError>(&*failure) : nullptr;
        if (!error || error->number != fault.errorNumber)
            return 1;
        const QString old = QFileInfo(file).isDir() ? file + QStringLiteral("/alt") : file;
        if (readAll(old) != kOldContent)
            return 2;
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() == 1 ? 0 : 3;
    });
    if (outcome == kSkipped)
        GTEST_SKIP() << "the fault cannot be made here";
    EXPECT_EQ(outcome, 0) << "1: no or another error reported, 2: the old file damaged, 3: files left behind";
}

INSTANTIATE_TEST_SUITE_P(SaveUnderFaults, FailingSave, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

TEST(SaveUnderFaults, AWriterKilledMidwayLeavesTheOldFileAsItWas) {
    // The system stops every writer once its file reaches a few kilobytes, as it stops a process that
    // is killed while it writes.
    const SystemModel& model = demoInstallation();
    const std::pair<const char*, std::function<void(const QString&)>> writers[] = {
        {"anlage.cfg",
         [&](const QString& path) {
             SystemModel packed = model;
             config_file::save(packed, path);
         }},
        {"makros.makro", [&](const QString& path) { macro_file::save(model.makrodaten, path); }},
        {"zeiten.gong", [&](const QString& path) { switching_time_file::save(model.gongzeiten, path); }},
        {"logbuch.log", [&](const QString& path) { logbook_file::save(model.logbuchdaten, path); }},
    };
    for (const auto& [name, save] : writers) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        const QString file = folder.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(writeAll(file, kOldContent));
        const int outcome = inChildProcess([&] {
            const rlimit small{4096, 4096};
            const rlimit noCore{0, 0};
            std::signal(SIGXFSZ, SIG_DFL);
            if (setrlimit(RLIMIT_CORE, &noCore) != 0 || setrlimit(RLIMIT_FSIZE, &small) != 0)
                return kSkipped;
            save(file);
            return 0;
        });
        ASSERT_NE(outcome, kSkipped);
        EXPECT_EQ(outcome, 128 + SIGXFSZ) << "the writer was not stopped midway";
        EXPECT_TRUE(readAll(file) == kOldContent) << "the old file was damaged";
    }
}
} // namespace

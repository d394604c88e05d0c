/*
 * Checks the recovery copy, which is a saved system image plus a side file holding the current
 * file, the data origin and a time. The tests cover a write and read round trip, removal, and that
 * damage to either file is reported by that file's name. They also cover moving the copy into the
 * backups and the lock that lets one program at a time claim the folder. A successful write
 * returns a value that tests false.
 */
#include "core/files/config_file.h"
#include "core/model/system_model.h"
#include "core/safety/recovery_copy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The origin time and the copy's own time differ, so a file name built from the wrong one would
// show: the discarded backup must carry 2025-03-02_10-11-12, not the origin's 2025-03-01 09:00:05.
recovery_copy::Copy aCopy() {
    recovery_copy::Copy copy;
    copy.image = SystemModel().systemdaten;
    copy.image(9248) = 'R'; // the object names the installation
    copy.image(40000) = 201;
    // A blank and a non-ASCII letter in the path check that the side file keeps text exactly.
    copy.currentFile = QStringLiteral("/home/techniker/Anlagen/Rathaus ä.cfg");
    copy.origin = DataOrigin::readFromUnit(QDateTime(QDate(2025, 3, 1), QTime(9, 0, 5)));
    copy.time = QDateTime(QDate(2025, 3, 2), QTime(10, 11, 12));
    return copy;
}

TEST(RecoveryCopy, ReadsBackWhatWasWrittenAndIsGoneWhenRemoved) {
    QTemporaryDir home;
    // The folder does not exist yet, so write has to create it.
    const QString folder = home.filePath(QStringLiteral("Sonvero"));
    EXPECT_FALSE(recovery_copy::exists(folder));
    const recovery_copy::Copy written = aCopy();
    ASSERT_FALSE(recovery_copy::write(folder, written));
    ASSERT_TRUE(recovery_copy::exists(folder));

    const auto read = recovery_copy::read(folder);
    // If the read fails, the variant holds the message, and it is printed.
    ASSERT_TRUE(std::holds_alternative<recovery_copy::Copy>(read)) << std::get<QString>(read).toStdString();
    const auto& copy = std::get<recovery_copy::Copy>(read);
    EXPECT_TRUE(copy.image == written.image);
    EXPECT_EQ(copy.currentFile, written.currentFile);
    EXPECT_EQ(copy.origin, written.origin);
    EXPECT_EQ(copy.time, written.time);

    // After removal both exists and the image file must be gone.
    recovery_copy::remove(folder);
    EXPECT_FALSE(recovery_copy::exists(folder));
    EXPECT_FALSE(QFile::exists(recovery_copy::imagePath(folder)));
}

// Each case first writes an intact copy, then overwrites just one of its two files. read must then
// fail with a message that contains that file's name.
TEST(RecoveryCopy, ADamagedCopyIsReportedByName) {
    struct Case {
        const char* name;
        const char* file; // "side" or "image"
        QByteArray content;
    };
    const Case cases[] = {
        {"side file that is no JSON", "side", "Datei=x"},
        {"side file without a time", "side", R"({"herkunft": {"art": "datei"}})"},
        {"side file with an unknown origin", "side",
         R"({"herkunft": {"art": "irgendwo"}, "zeit": "2025-03-02T10:11:12"})"},
        {"image cut short", "image", " 8704  0 \r\n 8705  1 \r\n"},
        {"image with a malformed line", "image", " 8704  zwei \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        // Starting from a good copy ensures the failure comes only from the damaged file.
        ASSERT_FALSE(recovery_copy::write(folder.path(), aCopy()));
        const bool side = QByteArray(c.file) == "side";
        const QString damaged =
            side ? recovery_copy::sidePath(folder.path()) : recovery_copy::imagePath(folder.path());
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        const auto read = recovery_copy::read(folder.path());
        ASSERT_TRUE(std::holds_alternative<QString>(read));
        EXPECT_TRUE(std::get<QString>(read).contains(QFileInfo(damaged).fileName()))
            << std::get<QString>(read).toStdString();
    }
}

// The backup gets the kind "verworfen", the copy's own time, and "R" from byte 9248 as the
// installation name. The backup folder lies inside the recovery folder and is created on demand.
TEST(RecoveryCopy, DiscardedIntoTheBackupsAsItsOwnKindAndTime) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Sonvero"));
    const QString backupFolder = home.filePath(QStringLiteral("Sonvero/Sicherungen"));
    ASSERT_FALSE(recovery_copy::write(folder, aCopy()));

    const auto moved = recovery_copy::discardIntoBackups(folder, backupFolder);
    ASSERT_TRUE(std::holds_alternative<QString>(moved));
    EXPECT_EQ(QFileInfo(std::get<QString>(moved)).fileName(),
              QStringLiteral("2025-03-02_10-11-12_verworfen_R.cfg"));
    QFile backup(std::get<QString>(moved));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The backup holds the same formatted image that a normal save would write.
    EXPECT_EQ(backup.readAll(), config_file::format(aCopy().image));
    EXPECT_FALSE(recovery_copy::exists(folder));
    EXPECT_FALSE(QFile::exists(recovery_copy::imagePath(folder)));
}

// A plain file named Sicherungen blocks the backup folder, while the copy is written into the home
// folder itself.
TEST(RecoveryCopy, StaysWhereItIsWhenTheBackupFolderCannotTakeIt) {
    QTemporaryDir home;
    const QString inTheWay = home.filePath(QStringLiteral("Sicherungen"));
    QFile file(inTheWay);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_FALSE(recovery_copy::write(home.path(), aCopy()));

    const auto moved = recovery_copy::discardIntoBackups(home.path(), inTheWay);
    ASSERT_TRUE(std::holds_alternative<backups::SaveError>(moved));
    // When the backup cannot be saved, the copy is still there to try again.
    EXPECT_TRUE(recovery_copy::exists(home.path()));
}

// claim returns a lock file held until it is destroyed, or null while another holder has it. The
// last claim's lock is a temporary and is released right away.
TEST(RecoveryCopy, OneRunningProgramKeepsIt) {
    QTemporaryDir home;
    std::unique_ptr<QLockFile> first = recovery_copy::claim(home.path());
    ASSERT_TRUE(first);
    EXPECT_FALSE(recovery_copy::claim(home.path()));
    first.reset();
    EXPECT_TRUE(recovery_copy::claim(home.path()));
}
} // namespace

/*
 * Tests readWholeFile and probeSave. readWholeFile returns a file's bytes, or a FileReadError when
 * the file holds more than the given limit. probeSave returns no error when a save to a path could
 * begin, and a FileSaveError otherwise. The probe cases also check that the folder still holds
 * only the file that was there, with its content unchanged.
 */
#include "core/files/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Returns an empty string when the read succeeded.
QString readError(const QString& path, qint64 maxBytes) {
    std::variant<QByteArray, FileReadError> result = readWholeFile(path, maxBytes);
    const auto* error = std::get_if<FileReadError>(&result);
    return error ? error->message : QString();
}

TEST(WholeFile, ReadsUpToTheLimitAndRefusesMore) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zehn.cfg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
    file.close();

    std::variant<QByteArray, FileReadError> result = readWholeFile(path, 10);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(result));
    EXPECT_EQ(std::get<QByteArray>(result), QByteArray("0123456789"));
    // Ten bytes pass a limit of 10, while a limit of 9 yields the too-large message.
    EXPECT_TRUE(readError(path, 9).contains(QStringLiteral("zu groß")));
}

TEST(WholeFile, EndlessDeviceIsRefusedInsteadOfRead) {
    if (!QFile::exists(QStringLiteral("/dev/zero")))
        GTEST_SKIP() << "no endless device here";
    // /dev/zero never ends, so this refusal shows that reading stops at the limit instead of
    // running until the end of the file.
    EXPECT_TRUE(readError(QStringLiteral("/dev/zero"), 1000).contains(QStringLiteral("zu groß")));
}
// A probe opens the way a save does, and leaves no trace.
TEST(WholeFile, ProbeSaysWhetherASaveCanStartAndChangesNothing) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("alt.cfg"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("alt");
    file.close();

    EXPECT_FALSE(probeSave(dir.filePath(QStringLiteral("neu.cfg"))));
    EXPECT_FALSE(probeSave(existing));
    // Hidden files are listed too, so a leftover temporary file from either probe would show up
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alt.cfg")});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("alt"));

    const std::optional<FileSaveError> noFolder = probeSave(dir.filePath(QStringLiteral("fehlt/neu.cfg")));
    ASSERT_TRUE(noFolder);
    EXPECT_EQ(saveErrorReason(*noFolder), QStringLiteral("Der Ordner ist nicht vorhanden."));
    // A folder in the file's place and a path under /proc, where no file can be created, must both
    // be reported as errors.
    EXPECT_TRUE(probeSave(dir.path())) << "a folder";
    if (QFileInfo(QStringLiteral("/proc/self")).exists()) {
        EXPECT_TRUE(probeSave(QStringLiteral("/proc/anlage.cfg"))) << "a file system that takes no files";
    }
}
} // namespace

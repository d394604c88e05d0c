#include "core/files/whole_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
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
    EXPECT_TRUE(readError(path, 9).contains(QStringLiteral("zu groß")));
}

TEST(WholeFile, EndlessDeviceIsRefusedInsteadOfRead) {
    if (!QFile::exists(QStringLiteral("/dev/zero")))
        GTEST_SKIP() << "no endless device here";
    EXPECT_TRUE(readError(QStringLiteral("/dev/zero"), 1000).contains(QStringLiteral("zu groß")));
}
} // namespace

#include "core/files/program_path.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Where file dialogs start and the switching-time workbook goes, from the build folder and installed.
TEST(ProgramPath, InstalledProgramsUseTheUsersDocumentsOrHomeFolder) {
    QTemporaryDir build;
    QTemporaryDir documents;
    QTemporaryDir home;
    ASSERT_TRUE(build.isValid() && documents.isValid() && home.isValid());
    const QString missing = build.filePath(QStringLiteral("fehlt"));
    struct Case {
        const char* name;
        QString programFolder;
        QString documentsFolder;
        QString expected;
    };
    // /usr/bin counts as installed even for root, who may write there.
    const Case cases[] = {
        {"run from its build folder", build.path(), documents.path(), build.path()},
        {"installed", "/usr/bin", documents.path(), documents.path()},
        {"installed under /opt", "/opt/sonvero/bin", documents.path(), documents.path()},
        {"installed, no documents folder", "/usr/bin", missing, home.path()},
        {"installed, documents folder unknown", "/usr/bin", QString(), home.path()},
        {"program folder gone", missing, documents.path(), documents.path()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseProgramPath(c.programFolder, c.documentsFolder, home.path()), c.expected) << c.name;
}

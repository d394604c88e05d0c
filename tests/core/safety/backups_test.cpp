/*
 * Checks how backups of a system image are named, saved, listed and pruned, and how an unusable
 * folder is reported. Each test builds a system image or loose files in a temporary folder and
 * drives the backups functions with the fixed time kNow, so every expected file name is known in
 * advance. The helpers write 16-byte text fields into an image, create placeholder files, and
 * flatten listings or folder contents into text that a failed comparison can show.
 */
#include "core/catalogue/installation_name.h"
#include "core/files/config_file.h"
#include "core/model/system_model.h"
#include "core/safety/backups.h"
#include "core/safety/file_name_part.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QDateTime kNow(QDate(2025, 6, 30), QTime(14, 5, 9));

// Always writes exactly 16 bytes from first on: shorter text is padded with zeros and anything
// past 16 bytes is dropped, so "P-17" takes four bytes followed by twelve zeros and clears
// whatever an earlier case left there.
void putText(SystemImage& image, int first, const QByteArray& text) {
    for (int i = 0; i < 16; ++i)
        image(first + i) = static_cast<std::uint8_t>(i < text.size() ? text.at(i) : 0);
}

// Creates or empties the file and writes one byte; the tests only rely on the file's name and that
// it exists.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

// A listing as lines of cells, readable in a failed comparison.
std::string shown(const QList<QStringList>& rows) {
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(QLatin1Char(';'));
    return lines.join(QLatin1Char('\n')).toStdString();
}

// Includes folders as well as files, sorted by name, so a folder or temporary file left behind
// would show up in a comparison.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The name is the time as yyyy-MM-dd_HH-mm-ss, the kind's word, then the installation text after
// an underscore. With no text the underscore is dropped too. Object and project are joined by " ·
// ". Characters a file name cannot hold, including the tab, each become '_': the nine in
// "A/B\\C:D*E?\"<|>" give A_B_C_D_E_____. Blanks and dots are trimmed from both ends, so " . "
// leaves no text.
TEST(Backups, NamedByTimeKindAndTheInstallationsFirstText) {
    struct Case {
        const char* name;
        QByteArray objectField;
        QByteArray projectField;
        backups::Kind kind;
        QString expected;
    };
    const Case cases[] = {
        {"no text", "", "", backups::Kind::Read, "2025-06-30_14-05-09_gelesen.cfg"},
        {"object and project", "Rathaus", "P-17", backups::Kind::Written,
         "2025-06-30_14-05-09_geschrieben_Rathaus · P-17.cfg"},
        {"the project alone", "", "P-17", backups::Kind::Discarded, "2025-06-30_14-05-09_verworfen_P-17.cfg"},
        {"characters a file name cannot hold", "A/B\\C:D*E?\"<|>", "", backups::Kind::Read,
         "2025-06-30_14-05-09_gelesen_A_B_C_D_E_____.cfg"},
        {"a control character and blanks and dots at the ends", " ..Halle\t3. ", "", backups::Kind::Read,
         "2025-06-30_14-05-09_gelesen_Halle_3.cfg"},
        {"only what a file name cannot start or end with", " . ", "", backups::Kind::Read,
         "2025-06-30_14-05-09_gelesen.cfg"},
        {"Windows-1252 letters",
         "Stra\xdf"
         "e \x80",
         "", backups::Kind::Read, QStringLiteral("2025-06-30_14-05-09_gelesen_Straße €.cfg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh image for each case keeps fields written by the previous case out of this one.
        SystemImage image{"systemdaten"};
        putText(image, 9216, "06.01.2025"); // the date names no installation
        putText(image, 9248, c.objectField);
        putText(image, 9232, c.projectField);
        EXPECT_EQ(backups::fileName(kNow, c.kind, installationName(image)), c.expected);
    }
}

// The folder is two levels below the temporary directory and does not exist yet, so save has to
// create it.
TEST(Backups, SavedWholeAndListedNewestFirstWithTheirInstallation) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("neu/Sicherungen"));
    SystemModel model;
    putText(model.systemdaten, 9248, "Rathaus Nord");
    // Sets a byte far into the image, so the file comparison below covers more than the default
    // content.
    model.systemdaten(65000) = 77;

    // save returns either the path of the new file or a SaveError.
    const auto first = backups::save(folder, model.systemdaten, backups::Kind::Read, kNow);
    ASSERT_TRUE(std::holds_alternative<QString>(first));
    QFile file(std::get<QString>(first));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), config_file::format(model.systemdaten));
    // A second backup within the same second keeps the first.
    const auto second = backups::save(folder, model.systemdaten, backups::Kind::Read, kNow);
    ASSERT_TRUE(std::holds_alternative<QString>(second));
    // A default model saved a minute later must appear with an empty installation column.
    const auto later =
        backups::save(folder, SystemModel().systemdaten, backups::Kind::Written, kNow.addSecs(60));
    ASSERT_TRUE(std::holds_alternative<QString>(later));

    // The listing starts with a header row and then goes newest first. Of the two backups from the
    // same second, the " (2)" copy is listed above the first one.
    EXPECT_EQ(shown(backups::listing(backups::list(folder))),
              shown(QList<QStringList>{
                  {"Datum", "Art", "Anlage", "Datei"},
                  {"30.06.2025 14:06:09", "geschrieben", "", "2025-06-30_14-06-09_geschrieben.cfg"},
                  {"30.06.2025 14:05:09", "gelesen", "Rathaus Nord",
                   "2025-06-30_14-05-09_gelesen_Rathaus Nord (2).cfg"},
                  {"30.06.2025 14:05:09", "gelesen", "Rathaus Nord",
                   "2025-06-30_14-05-09_gelesen_Rathaus Nord.cfg"},
              }));
}

// Only backups beyond the newest 50 that are also more than a year old are deleted. There are 41
// young backups here, counting the one at 364 days. The newest 50 therefore take 9 of the 30 old
// ones, and the other 21 are removed.
TEST(Backups, PruningDropsOnlyOldBackupsBeyondTheNewestFifty) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // 40 young backups, one a day, and 30 of more than a year ago: with the one below, the 9 newest
    // old ones are still among the newest 50.
    for (int day = 0; day < 40; ++day)
        touch(dir.filePath(backups::fileName(kNow.addDays(-day), backups::Kind::Read, {})));
    for (int day = 0; day < 30; ++day)
        touch(dir.filePath(backups::fileName(kNow.addDays(-400 - day), backups::Kind::Written, "Alt")));
    // One day short of the limit is young; files of other names are never ours.
    touch(dir.filePath(backups::fileName(kNow.addDays(-364), backups::Kind::Discarded, {})));
    // Each name breaks one part of the pattern: the extension, the kind word, a date that cannot
    // exist, or a leading character.
    const QStringList foreign = {"notiz.txt",
                                 "anlage.cfg",
                                 "2020-01-01_00-00-00_gelesen.txt",
                                 "2020-01-01_00-00-00_kopiert.cfg",
                                 "2020-13-45_00-00-00_gelesen.cfg",
                                 "x2020-01-01_00-00-00_gelesen.cfg"};
    for (const QString& name : foreign)
        touch(dir.filePath(name));
    // A folder that carries a valid backup name must be neither listed nor deleted.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("2020-01-01_00-00-00_gelesen.cfg")));

    backups::prune(folder.path(), kNow);

    const std::vector<backups::Backup> kept = backups::list(folder.path());
    ASSERT_EQ(kept.size(), 41u + 9u); // the young ones and the newest old ones up to 50
    // The oldest backup kept is the ninth old one: 400 + 8 days back.
    EXPECT_EQ(kept.back().time, kNow.addDays(-408));
    for (const QString& name : foreign)
        EXPECT_TRUE(dir.exists(name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("2020-01-01_00-00-00_gelesen.cfg"))).isDir());

    // Fewer than 50: even the oldest stay.
    QTemporaryDir few;
    // Five years old, yet kept, because one backup is well under 50.
    touch(QDir(few.path()).filePath(backups::fileName(kNow.addYears(-5), backups::Kind::Read, {})));
    backups::prune(few.path(), kNow);
    EXPECT_EQ(backups::list(few.path()).size(), 1u);
}

// The check runs for the blocked path itself and for a path below it. save must fail with a
// message that names the folder, and list must find nothing.
TEST(Backups, AFolderThatCannotBeWrittenIsReportedAndNothingIsWritten) {
    QTemporaryDir home;
    // A file where the folder should be: neither it nor anything below it can be made a folder.
    const QString inTheWay = home.filePath(QStringLiteral("Sicherungen"));
    touch(inTheWay);
    for (const QString& folder : {inTheWay, inTheWay + QStringLiteral("/unten")}) {
        const auto saved = backups::save(folder, SystemModel().systemdaten, backups::Kind::Read, kNow);
        ASSERT_TRUE(std::holds_alternative<backups::SaveError>(saved));
        EXPECT_TRUE(std::get<backups::SaveError>(saved).message.contains(folder)) << folder.toStdString();
        EXPECT_TRUE(backups::list(folder).empty());
    }
    // Only the blocking file remains, so a failed save leaves no folder or partial file behind.
    EXPECT_EQ(namesIn(home.path()), QStringList{QStringLiteral("Sicherungen")});
}
} // namespace

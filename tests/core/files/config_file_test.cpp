/*
 * Checks config_file, which saves and loads a text file of "address value" lines covering image
 * bytes 8704 to 65000. A saved file must read back to the same image and tables. Other spacings
 * must parse alike. Short, reordered or glued files still load by their address fields, with a
 * notice or disorder text. Malformed text or a missing file gives a LoadError naming the file and
 * line. A save that fails must leave both the old file and the model unchanged.
 */
#include "core/files/config_file.h"
#include "core/model/system_model.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace {
constexpr int kFirst = 8704;
constexpr int kLast = 65000;

// Every byte differs from its neighbours, so that a value landing on the wrong address shows.
void fillWithPattern(SystemImage& image, int seed) {
    // Seed 0 at 8704 gives (60928 + 34) & 0xFF = 34. Neighbouring bytes differ by 7, or by 8 where
    // a / 256 steps up.
    for (int a = 0; a <= kLast; ++a)
        image(a) = static_cast<std::uint8_t>((a * 7 + a / 256 + seed) & 0xFF);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array, which looks the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT_TRUE in a void helper only leaves the helper, so the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

config_file::Loaded parsed(const QByteArray& text, const SystemImage& current) {
    std::variant<config_file::Loaded, config_file::LoadError> result =
        config_file::parse(text, current, QStringLiteral("test.cfg"));
    // A load error is reported without stopping the test, and a default Loaded is returned so the
    // caller's checks still run.
    if (const auto* error = std::get_if<config_file::LoadError>(&result))
        ADD_FAILURE() << error->message.toStdString();
    return std::get_if<config_file::Loaded>(&result) ? std::get<config_file::Loaded>(result)
                                                     : config_file::Loaded{};
}

QString loadError(const QByteArray& text) {
    SystemImage current("systemdaten");
    std::variant<config_file::Loaded, config_file::LoadError> result =
        config_file::parse(text, current, QStringLiteral("anlage.cfg"));
    const auto* error = std::get_if<config_file::LoadError>(&result);
    // When parsing succeeds there is no error, and an empty string comes back.
    return error ? error->message : QString();
}

void expectSameLabels(const SystemModel& expected, const SystemModel& actual) {
    for (LabelKind kind : kAllLabelKinds)
        for (int n = 1; n <= labelSpec(kind).count; ++n)
            ASSERT_EQ(actual.bezeichnungen(kind, n), expected.bezeichnungen(kind, n))
                << labelSpec(kind).name << n;
}

TEST(ConfigFile, SavedFileReadBackGivesTheSameImageAndTables) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anlage.cfg"));
    SystemModel source;
    fillWithPattern(source.systemdaten, 0);
    // 0xA5 is 165, which the test expects on the file's last line.
    source.systemdaten(kLast) = 0xA5;
    tabellen_auspacken(source, false);
    // The test expects save() itself to leave this "not set" cell at 0 in source.
    source.unit_daten(3, 7) = -1;
    source.makrodaten(12, 3) = 99; // an edit that must reach the file through the pack
    ASSERT_FALSE(config_file::save(source, path).has_value());

    const QByteArray text = readAll(path);
    EXPECT_EQ(text.count("\r\n"), config_file::kLineCount);
    // A written line is a space, the address, two spaces, the value, a space and CRLF.
    EXPECT_TRUE(text.startsWith(" 8704  " + QByteArray::number(source.systemdaten(kFirst)) + " \r\n"));
    EXPECT_TRUE(text.endsWith(" 65000  165 \r\n"));

    SystemModel target;
    // Rows 0, 257 and 1024 lie outside schedule rows 1 to 256 and must survive apply().
    target.gongzeiten(0, 1) = 77;
    target.gongzeiten(257, 2) = 88;
    target.gongzeiten(1024, 4) = 99;
    std::variant<config_file::Loaded, config_file::LoadError> result =
        config_file::read(path, target.systemdaten);
    ASSERT_TRUE(std::holds_alternative<config_file::Loaded>(result));
    const config_file::Loaded& loaded = std::get<config_file::Loaded>(result);
    // A complete file reports every line as read and gives no notice.
    EXPECT_EQ(loaded.addressesRead, config_file::kLineCount);
    EXPECT_TRUE(loaded.notice.isEmpty());
    config_file::apply(target, loaded);

    for (int a = kFirst; a <= kLast; ++a)
        ASSERT_EQ(target.systemdaten(a), source.systemdaten(a)) << "address " << a;
    EXPECT_EQ(source.unit_daten(3, 7), 0);
    EXPECT_TRUE(target.unit_daten == source.unit_daten);
    EXPECT_EQ(target.makrodaten(12, 3), 99);
    EXPECT_TRUE(target.makrodaten == source.makrodaten);
    EXPECT_TRUE(target.gruppendaten == source.gruppendaten);
    EXPECT_TRUE(target.messwerte == source.messwerte);
    expectSameLabels(source, target);
    for (int e = 1; e <= 256; ++e)
        for (int f = 1; f <= 4; ++f)
            ASSERT_EQ(target.gongzeiten(e, f), source.gongzeiten(e, f));
    // rows outside the schedule are not in the file and keep what they held
    EXPECT_EQ(target.gongzeiten(0, 1), 77);
    EXPECT_EQ(target.gongzeiten(257, 2), 88);
    EXPECT_EQ(target.gongzeiten(1024, 4), 99);
}

TEST(ConfigFile, PrintZoneAndCommaSpacingLoadLikeTheWrittenFile) {
    SystemImage image("systemdaten");
    fillWithPattern(image, 3);
    // A parse starts from the empty image, so bytes below the file's range stay 0; zeroing them
    // here lets the whole images compare equal.
    for (int a = 0; a < kFirst; ++a)
        image(a) = 0; // outside the file, as in the empty image loaded onto
    QByteArray printZones;
    QByteArray commas;
    for (int a = kFirst; a <= kLast; ++a) {
        // Print-zone form pads " address" to 14 columns; comma form is "address,value" with a bare
        // LF.
        printZones +=
            (" " + QByteArray::number(a)).leftJustified(14) + " " + QByteArray::number(image(a)) + " \r\n";
        commas += QByteArray::number(a) + "," + QByteArray::number(image(a)) + "\n";
    }
    const SystemImage empty("systemdaten");
    const config_file::Loaded written = parsed(config_file::format(image), empty);
    EXPECT_TRUE(written.image == image);
    EXPECT_TRUE(parsed(printZones, empty).image == image);
    EXPECT_TRUE(parsed(commas, empty).image == image);
}

TEST(ConfigFile, ShortFileLoadsTheLinesItHasAndSaysHowMany) {
    SystemImage current("systemdaten");
    fillWithPattern(current, 5);
    QByteArray text;
    for (int a = kFirst; a < kFirst + 100; ++a)
        text += " " + QByteArray::number(a) + "  7 \r\n";
    const config_file::Loaded loaded = parsed(text, current);
    EXPECT_EQ(loaded.addressesRead, 100);
    // The notice names the count of lines read and the file.
    EXPECT_TRUE(loaded.notice.contains(QStringLiteral(" 100 "))) << loaded.notice.toStdString();
    EXPECT_TRUE(loaded.notice.contains(QStringLiteral("test.cfg")));
    for (int a = kFirst; a < kFirst + 100; ++a)
        ASSERT_EQ(loaded.image(a), 7);
    // Bytes the short file does not reach keep the current image's values: 8703, 8804 and 65000.
    for (int a : {kFirst - 1, kFirst + 100, kLast})
        EXPECT_EQ(loaded.image(a), current(a)) << "address " << a;
}

TEST(ConfigFile, AddressFieldDecidesWhereTheNextValueGoes) {
    const SystemImage current("systemdaten");
    // Each value lands one past the previous line's address, and the first value lands at 8704. So
    // 2 goes to 8705 and 3 to 9000 + 1 = 9001, while 9000 stays 0.
    const config_file::Loaded jumped = parsed(" 8704  1 \r\n 9000  2 \r\n 9001  3 \r\n", current);
    EXPECT_EQ(jumped.image(8704), 1);
    EXPECT_EQ(jumped.image(8705), 2);
    EXPECT_EQ(jumped.image(9001), 3);
    EXPECT_EQ(jumped.image(9000), 0);

    // Once 65000 has been named the file is complete; nothing after it is read.
    const config_file::Loaded ended = parsed(" 65000  9 \r\nkein Inhalt\r\n", current);
    EXPECT_EQ(ended.image(8704), 9);
    // The value still lands at 8704. Naming 65000 marks the file as complete, so no short-file
    // notice follows.
    EXPECT_EQ(ended.addressesRead, 1);
    EXPECT_TRUE(ended.notice.isEmpty());
}

// A file edited by hand or glued together still loads by its address fields, but says where it first
// leaves the order of a written file: every address once, in order, nothing but blank lines after 65000.
TEST(ConfigFile, FirstLineOutOfOrderIsNamed) {
    SystemImage image("systemdaten");
    fillWithPattern(image, 1);
    const QByteArray written = config_file::format(image);
    // Splitting on '\n' leaves an empty piece after the final newline; each line keeps its '\r'.
    QList<QByteArray> lines = written.split('\n');
    lines.removeLast(); // after the last line end
    auto joined = [](const QList<QByteArray>& kept) { return kept.join('\n') + '\n'; };
    auto without = [&](int index) {
        QList<QByteArray> kept = lines;
        kept.removeAt(index);
        return joined(kept);
    };
    // As text, " 10000" sorts before " 8704", so the first line names 10000.
    QList<QByteArray> sorted = lines;
    std::sort(sorted.begin(), sorted.end());
    QList<QByteArray> repeated = lines;
    repeated.insert(276, lines.at(275));

    struct Case {
        const char* name;
        QByteArray text;
        const char* expected; // empty: in order
    };
    const Case cases[] = {
        {"as written", written, ""},
        {"blank lines after the last address", written + "\r\n  \r\n\n", ""},
        {"short but in order", written.left(written.indexOf(" 9000 ")), ""},
        {"one line naming the last address", " 65000  5 \r\n",
         "Zeile 1 nennt Adresse 65000, die Adressen 8704 bis 64999 fehlen."},
        {"a line deleted", without(275), "Zeile 276 nennt Adresse 8980, Adresse 8979 fehlt."},
        {"a line repeated", joined(repeated),
         "Zeile 277 nennt Adresse 8979 ein zweites Mal, erwartet war 8980."},
        {"sorted as text", joined(sorted), "Zeile 1 nennt Adresse 10000"},
        {"leading back before the first address", " 8704  1 \r\n 8703  2 \r\n",
         "Zeile 2 nennt Adresse 8703, die vor der Konfiguration liegt"},
        {"a second file glued on", written + written, "nach Adresse 65000 noch Text (Zeile 56298)"},
        {"junk after blank lines", written + "\r\n\r\nx", "nach Adresse 65000 noch Text (Zeile 56300)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const config_file::Loaded loaded = parsed(c.text, SystemImage("systemdaten"));
        // An empty expectation means the file is in order and the disorder text must be empty.
        if (!*c.expected) {
            EXPECT_EQ(loaded.disorder, QString());
            continue;
        }
        EXPECT_TRUE(loaded.disorder.contains(QString::fromUtf8(c.expected))) << loaded.disorder.toStdString();
        EXPECT_TRUE(loaded.disorder.contains(QStringLiteral("„test.cfg“")));
    }
    // The values still go where the address fields put them.
    const config_file::Loaded shifted = parsed(without(275), SystemImage("systemdaten"));
    EXPECT_EQ(shifted.image(8979), image(8980));
    EXPECT_EQ(shifted.image(8980), 0);
}

struct Malformed {
    QByteArray text;
    const char* expected;
};

TEST(ConfigFile, MalformedFileIsRefusedNamingFileAndLine) {
    // The cases are a value of 256 that does not fit a byte, a non-number, a blank line between
    // data lines, address fields that would send the next value outside 8704 to 65000, a third
    // field, raw binary bytes, and text with no data. The binary literal is split after "\x7f"
    // because a hex escape would otherwise take the following letters, and its length is given as
    // 7.
    const Malformed cases[] = {
        {" 8704  1 \r\n 8705  2 \r\n 8706  256 \r\n", "Zeile 3"},
        {" 8704  1 \r\n 8705  x \r\n", "Zeile 2"},
        {" 8704  1 \r\n\r\n 8706  1 \r\n", "Zeile 2"},
        // address fields that would move the next value outside the file's part of the image
        {" 8702  1 \r\n", "Zeile 1"},
        {" 8704  1 \r\n 65001  1 \r\n", "Zeile 2"},
        {" 8704  1  0 \r\n", "Zeile 1"},
        {QByteArray("\x7f"
                    "ELF\x02\x01\x01",
                    7),
         "Zeile 1"},
        {"", "keine Konfigurationsdaten"},
        {" \r\n\r\n", "keine Konfigurationsdaten"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString message = loadError(c.text);
        EXPECT_TRUE(message.contains(QStringLiteral("„anlage.cfg“"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.expected))) << message.toStdString();
    }
}

TEST(ConfigFile, MissingFileIsReportedByName) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fehlt.cfg"));
    const SystemImage current("systemdaten");
    std::variant<config_file::Loaded, config_file::LoadError> result = config_file::read(path, current);
    ASSERT_TRUE(std::holds_alternative<config_file::LoadError>(result));
    // The message carries the path with native separators.
    EXPECT_TRUE(std::get<config_file::LoadError>(result).message.contains(QDir::toNativeSeparators(path)));
}

// A model with a pending table edit and a "not set" cell, saved over an existing file.
class FailedSave : public ::testing::Test {
protected:
    // The unit cell is set to "not set" and a group cell is changed without being packed.
    // imageBefore is taken after these edits, so any pack into systemdaten during a failed save
    // shows up as a difference.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeAll(path, kOldContent);
        fillWithPattern(model.systemdaten, 9);
        tabellen_auspacken(model, false);
        model.unit_daten(5, 2) = -1;
        model.gruppendaten(4, 4) = static_cast<std::uint8_t>(model.gruppendaten(4, 4) + 1);
        imageBefore = model.systemdaten;
    }

    // Beyond the file and model, the folder must hold only anlage.cfg, so no temporary file may be
    // left behind.
    void expectNothingChanged() {
        EXPECT_EQ(readAll(path), kOldContent);
        EXPECT_TRUE(model.systemdaten == imageBefore);
        EXPECT_EQ(model.unit_daten(5, 2), -1);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("anlage.cfg")});
    }

    static inline const QByteArray kOldContent = " 8704  42 \r\n";
    QTemporaryDir dir;
    // dir is declared before path, so it is built first and filePath sees a ready temporary
    // folder.
    QString path = dir.filePath(QStringLiteral("anlage.cfg"));
    SystemModel model;
    SystemImage imageBefore{"systemdaten"};
};

TEST_F(FailedSave, WriteBreakingOffMidwayKeepsTheOldFile) {
    // The system refuses to let any file grow beyond a few kilobytes, as on a full disk.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 4096;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<config_file::SaveFailure> failure = config_file::save(model, path);
    // The limit and the handler are restored right after save(), before any assertion that could
    // leave the test early.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(failure.has_value());
    ASSERT_TRUE(std::holds_alternative<FileSaveError>(*failure));
    // Number 75 is what save reports for the write breaking off; the missing folder below gives
    // 76.
    EXPECT_EQ(std::get<FileSaveError>(*failure).number, 75);
    expectNothingChanged();
}

TEST_F(FailedSave, MissingFolderIsReported) {
    const std::optional<config_file::SaveFailure> failure =
        config_file::save(model, dir.filePath(QStringLiteral("weg/anlage.cfg")));
    ASSERT_TRUE(failure.has_value());
    ASSERT_TRUE(std::holds_alternative<FileSaveError>(*failure));
    EXPECT_EQ(std::get<FileSaveError>(*failure).number, 76);
    expectNothingChanged();
}

TEST_F(FailedSave, CellOutsideAByteStopsTheSaveBeforeWriting) {
    // 300 does not fit a byte; packing stops and names row 40, column 8 before any file is
    // touched.
    model.unit_daten(40, 8) = 300;
    const std::optional<config_file::SaveFailure> failure = config_file::save(model, path);
    ASSERT_TRUE(failure.has_value());
    ASSERT_TRUE(std::holds_alternative<PackError>(*failure));
    EXPECT_EQ(std::get<PackError>(*failure).row, 40);
    EXPECT_EQ(std::get<PackError>(*failure).column, 8);
    expectNothingChanged();
}
} // namespace

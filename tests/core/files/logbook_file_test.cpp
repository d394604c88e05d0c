/*
 * Tests the text form of the logbook entries. format writes one line per entry, save and read
 * round-trip the entries through a file, and parse fills a copy of the current entries from text
 * or returns a LoadError naming the file and the line. All three tests use one patterned Entries
 * value, so a shifted column or a swapped byte shows up as a mismatch. errorOf reduces a parse
 * result to its message.
 */
#include "core/files/logbook_file.h"
#include "core/model/image_layout.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using logbook_file::Entries;

// Neighbouring cells differ, both ends of the byte range occur, and the cells outside the entries
// hold values a file never carries.
Entries patterned() {
    Entries entries("logbuchdaten");
    // Row 0 and every column up to cols are filled too, so the parse test can check that cells the
    // file does not carry keep their value.
    for (int e = 0; e <= Entries::rows; ++e)
        for (int k = 0; k <= Entries::cols; ++k)
            entries(e, k) = static_cast<std::uint8_t>((e * 17 + k * 5) & 0xFF);
    // Entry 1 column 1 becomes 255 and entry 240 column 16 becomes 0, so the two ends of the byte
    // range sit at the first and last byte a file holds.
    entries(1, 1) = 255;
    entries(240, 16) = 0;
    return entries;
}

// Returns an empty string when parsing succeeds, so a case that wrongly parses fails the contains
// checks below.
QString errorOf(const QByteArray& text) {
    const Entries current("logbuchdaten");
    const auto result = logbook_file::parse(text, current, QStringLiteral("anlage.log"));
    const auto* error = std::get_if<logbook_file::LoadError>(&result);
    return error ? error->message : QString();
}

TEST(LogbookFile, WrittenFileReadsBackAsTheSameEntries) {
    const Entries entries = patterned();
    const QByteArray text = logbook_file::format(entries);

    const QList<QByteArray> lines = text.split('\n');
    // Splitting on LF leaves an empty piece after the final line end, which is why the count is
    // one more than the number of entries.
    ASSERT_EQ(lines.size(), layout::kLogbookEntries + 1) << "240 lines, each ended by CR LF";
    EXPECT_EQ(lines.at(0),
              QByteArray(" 255  27  32  37  42  47  52  57  62  67  72  77  82  87  92  97  1 \r"));
    // For entry 240, column 1 is 240*17 + 5 = 4085, and 4085 & 0xFF = 245. Column 15 gives 4155 &
    // 0xFF = 59, column 16 is the 0 override, and 240 is the entry number.
    EXPECT_TRUE(lines.at(239).startsWith(" 245  250 ") && lines.at(239).endsWith("  59  0  240 \r"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("anlage.log"));
    ASSERT_FALSE(logbook_file::save(entries, path));
    const Entries other("logbuchdaten");
    const auto read = logbook_file::read(path, other);
    ASSERT_TRUE(std::holds_alternative<Entries>(read));
    const Entries& back = std::get<Entries>(read);
    for (int e = 1; e <= layout::kLogbookEntries; ++e)
        for (int k = 1; k <= layout::kLogbookEntryBytes; ++k)
            ASSERT_EQ(back(e, k), entries(e, k)) << e << "," << k;
}

TEST(LogbookFile, TheEntryNumberIsSkippedAndTheOtherCellsKept) {
    QByteArray text;
    for (int e = 1; e <= layout::kLogbookEntries; ++e)
        text += "3,17,1,0,0,2,0,1,1,4,1,5,14,24,12,20," + QByteArray::number(-e) + "\n";
    const Entries current = patterned();
    const auto result = logbook_file::parse(text, current, QStringLiteral("alt.log"));
    ASSERT_TRUE(std::holds_alternative<Entries>(result));
    const Entries& entries = std::get<Entries>(result);
    EXPECT_EQ(entries(240, 2), 17);
    EXPECT_EQ(entries(240, 16), 20);
    // Column 17 and row 0 are not in the file, so they come from the current entries.
    EXPECT_EQ(entries(240, 17), current(240, 17));
    EXPECT_EQ(entries(0, 1), current(0, 1));
}

TEST(LogbookFile, AMalformedFileIsRefusedWithItsLine) {
    const QByteArray good = logbook_file::format(patterned());
    QByteArray outOfRange = good;
    outOfRange.replace(0, 5, " 256 "); // in line 1
    QByteArray notANumber = good;
    notANumber.insert(notANumber.indexOf("\r\n") + 2 + 1, 'x'); // in line 2
    QByteArray missingNumber = good;
    const int thirdLine = static_cast<int>(missingNumber.indexOf('\n', missingNumber.indexOf('\n') + 1)) + 1;
    missingNumber.remove(thirdLine,
                         missingNumber.indexOf(' ', thirdLine + 1) - thirdLine); // line 3 has 16 numbers
    const QByteArray tooShort = good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2);

    const std::pair<QByteArray, QString> cases[] = {
        {outOfRange, QStringLiteral("Zeile 1")},    {notANumber, QStringLiteral("Zeile 2")},
        {missingNumber, QStringLiteral("Zeile 3")}, {tooShort, QStringLiteral("Zeile 240")},
        {QByteArray(), QStringLiteral("Zeile 1")},
    };
    for (const auto& [text, line] : cases) {
        const QString message = errorOf(text);
        EXPECT_TRUE(message.contains(QStringLiteral("anlage.log")) && message.contains(line))
            << message.toStdString() << " / expected " << line.toStdString();
    }
}
} // namespace

/*
 * Tests the shared number-record text form. appendNumberRecord writes one line of integers, and
 * NumberTextReader reads records back one at a time, checking each value against a list of
 * NumberRange bounds, one per expected value. readRecord fills values() and returns no error, or
 * returns a NumberTextError carrying the line number and a message that begins with Zeile and that
 * number. line() and atEnd() report the position. The cases fix the exact written spacing, the
 * spellings the reader accepts, and the malformed lines and early ends it refuses.
 */
#include "core/files/number_text_format.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
// Two fields: one from 8703 to 65000, and one byte from 0 to 255.
const std::vector<NumberRange> kAddressAndByte = {{8703, 65000}, {0, 255}};

struct WrittenRecord {
    std::vector<int> values;
    const char* text;
};

TEST(NumberTextFormat, EachNumberHasABlankBeforeAndAfterAndLinesEndInCrLf) {
    const WrittenRecord cases[] = {
        {{8704, 5}, " 8704  5 \r\n"},
        {{0}, " 0 \r\n"},
        {{3, 17, 1, 0, 240}, " 3  17  1  0  240 \r\n"},
        // a negative number puts its sign where the blank would stand
        {{-5, 12}, "-5  12 \r\n"},
        {{INT_MIN, INT_MAX}, "-2147483648  2147483647 \r\n"},
    };
    for (const WrittenRecord& c : cases) {
        QByteArray out;
        // Uses the pointer-and-count overload; the next test uses the braced-list one.
        appendNumberRecord(out, c.values.data(), static_cast<int>(c.values.size()));
        EXPECT_EQ(out, QByteArray(c.text));
    }
}

TEST(NumberTextFormat, WrittenRecordsReadBack) {
    // Bounds at the ends of int and a field fixed at 0, so the extremes of every range must
    // survive writing and reading.
    const std::vector<NumberRange> fields = {{INT_MIN, INT_MAX}, {-5, 5}, {0, 0}};
    QByteArray text;
    appendNumberRecord(text, {INT_MIN, -5, 0});
    appendNumberRecord(text, {INT_MAX, 5, 0});
    NumberTextReader reader(text);
    ASSERT_FALSE(reader.readRecord(fields).has_value());
    EXPECT_EQ(reader.values(), (std::vector<int>{INT_MIN, -5, 0}));
    ASSERT_FALSE(reader.readRecord(fields).has_value());
    EXPECT_EQ(reader.values(), (std::vector<int>{INT_MAX, 5, 0}));
    // After two records the whole text has been consumed.
    EXPECT_TRUE(reader.atEnd());
}

TEST(NumberTextFormat, ReaderAcceptsEverySpacingOfTheSameRecord) {
    const char* spellings[] = {
        " 8704  5 \r\n",
        "8704 5\n",
        "8704,5\n",
        " 8704 , 5 \r\n",
        " 8704         5 \r\n", // value in the next print zone (column 15)
        "\t8704\t5",            // last line without a line end
        "+8704 5\n",
    };
    for (const char* spelling : spellings) {
        SCOPED_TRACE(spelling);
        NumberTextReader reader{QByteArrayView(spelling)};
        const std::optional<NumberTextError> error = reader.readRecord(kAddressAndByte);
        ASSERT_FALSE(error.has_value()) << error->text.toStdString();
        EXPECT_EQ(reader.values(), (std::vector<int>{8704, 5}));
        EXPECT_EQ(reader.line(), 1);
        EXPECT_TRUE(reader.atEnd());
    }
}

struct BadLine {
    const char* line;
    const char* expected; // part of the message
};

TEST(NumberTextFormat, MalformedLineIsRefusedWithItsNumber) {
    // The cases cover text that is not an integer, values outside a field's range, numbers too
    // large for int, and wrong counts and stray commas. Numbers too large for int are reported by
    // their own digits, and long ones are cut with an ellipsis.
    const BadLine cases[] = {
        {"abc 5", "„abc“ ist keine ganze Zahl"},
        {"8704 1.5", "„1.5“ ist keine ganze Zahl"},
        {"8704 0x10", "„0x10“ ist keine ganze Zahl"},
        {"8704 -", "„-“ ist keine ganze Zahl"},
        {"8704 +-1", "„+-1“ ist keine ganze Zahl"},
        {"8704 256", "Zahl 2: 256 liegt nicht zwischen 0 und 255"},
        {"8704 -1", "Zahl 2: -1 liegt nicht zwischen 0 und 255"},
        {"8702 0", "Zahl 1: 8702 liegt nicht zwischen 8703 und 65000"},
        // far beyond int: refused, not wrapped into range
        {"8704 4294967296", "Zahl 2: 4294967296 liegt nicht zwischen"},
        {"8704 99999999999999999999999", "Zahl 2: 99999999999999999999… liegt nicht zwischen"},
        {"8704", "2 Zahlen erwartet, 1 gefunden"},
        {"8704 5 6", "2 Zahlen erwartet, 3 gefunden"},
        {"", "2 Zahlen erwartet, 0 gefunden"},
        {"8704,,5", "Komma ohne Zahl davor"},
        {",8704 5", "Komma ohne Zahl davor"},
        {"8704 5,", "Komma ohne Zahl danach"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        const QByteArray text = QByteArray(" 8703  1 \r\n") + c.line + "\r\n 8705  1 \r\n";
        NumberTextReader reader(text);
        ASSERT_FALSE(reader.readRecord(kAddressAndByte).has_value());
        const std::optional<NumberTextError> error = reader.readRecord(kAddressAndByte);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->line, 2);
        EXPECT_TRUE(error->text.startsWith(QStringLiteral("Zeile 2"))) << error->text.toStdString();
        EXPECT_TRUE(error->text.contains(QString::fromUtf8(c.expected))) << error->text.toStdString();
    }
}

TEST(NumberTextFormat, BlankLinesEndTheTextOnlyAtItsEnd) {
    const std::vector<NumberRange> digits = {{0, 9}, {0, 9}};
    // Blank and whitespace-only lines after the last record count as the end of the text.
    NumberTextReader trailing(QByteArrayView(" 1  2 \r\n\r\n  \n"));
    ASSERT_FALSE(trailing.readRecord(digits).has_value());
    EXPECT_TRUE(trailing.atEnd());

    NumberTextReader gap(QByteArrayView(" 1  2 \r\n\r\n 3  4 \r\n"));
    ASSERT_FALSE(gap.readRecord(digits).has_value());
    EXPECT_FALSE(gap.atEnd());
    const std::optional<NumberTextError> error = gap.readRecord(digits);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->line, 2);
}

TEST(NumberTextFormat, ReadingPastTheLastLineNamesTheMissingLine) {
    NumberTextReader reader(QByteArrayView(" 1  2 \r\n"));
    const std::vector<NumberRange> digits = {{0, 9}, {0, 9}};
    ASSERT_FALSE(reader.readRecord(digits).has_value());
    const std::optional<NumberTextError> error = reader.readRecord(digits);
    ASSERT_TRUE(error.has_value());
    // The message names the line the reader expected, one past the last line in the text.
    EXPECT_EQ(error->text, QStringLiteral("Zeile 2 fehlt, die Datei endet zu früh."));
}
} // namespace

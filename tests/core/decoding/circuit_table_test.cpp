/*
 * Checks circuit_table, which turns the measurement records in messwerte and the zone labels in
 * bez_bereich into table rows, together with powerAt100Volts and csv_text::format. The fixture
 * writes each impedance as two bytes, high then low. The tests check the row-to-record mapping,
 * when a value is shown as a dash, and which records count as measured. Separate tests check the
 * rounding of power and the CSV quoting, including the apostrophe that keeps a formula-like cell
 * as text.
 */
#include "core/decoding/circuit_table.h"
#include "core/files/csv_text.h"

#include <gtest/gtest.h>

namespace {
using namespace circuit_table;

class CircuitTable : public ::testing::Test {
protected:
    // The value is split big-endian into bytes 1 and 2 of the record's field: 210 gives 00 D2, and
    // 60000 gives 234 (EA) and 96 (60).
    void setImpedance(int k, Value which, int z) {
        model.messwerte(k, which, 1) = static_cast<std::int16_t>(z >> 8);
        model.messwerte(k, which, 2) = static_cast<std::int16_t>(z & 0xFF);
    }
    // The tolerance takes only byte 1 of its field; the three impedances each take two bytes.
    void setRecord(int k, int oneKilohertz, int reference, int current, int tolerance) {
        setImpedance(k, kOneKilohertz, oneKilohertz);
        setImpedance(k, kReference, reference);
        setImpedance(k, kCurrent, current);
        model.messwerte(k, kTolerance, 1) = static_cast<std::int16_t>(tolerance);
    }

    SystemModel model;
};

TEST_F(CircuitTable, MeasuredCircuitIsListedWithItsPower) {
    // Bytes 00 C8, 00 C8, 00 D2.
    setRecord(1, 200, 200, 210, 20);
    model.bez_bereich(1) = QStringLiteral("Foyer") + QString(11, QChar());
    // The cells are circuit, reference, current, tolerance, 1 kHz impedance, power (10000 / 200 =
    // 50), label and record number. The eleven trailing null characters of the label do not appear
    // in its cell.
    EXPECT_EQ(rowCells(model, 1), (QStringList{"1 A", "200", "210", "20", "200", "50", "Foyer", "1"}));
    EXPECT_TRUE(isShown(model.messwerte, 1));
}

TEST_F(CircuitTable, RowsAlternateBetweenTheAAndBCircuitsOfAZone) {
    // Odd row 2k-1 is record k, the A circuit of zone k; even row 2k is record 256+k, the B
    // circuit. So row 511 is record 256 and row 512 is record 512.
    const std::tuple<int, int, const char*, int> cases[] = {
        {1, 1, "1 A", 1},         {2, 257, "1 B", 1},       {3, 2, "2 A", 2},
        {511, 256, "256 A", 256}, {512, 512, "256 B", 256},
    };
    for (const auto& [row, record, circuit, zone] : cases) {
        SCOPED_TRACE(row);
        model.bez_bereich(zone) = QStringLiteral("Zone %1").arg(zone);
        EXPECT_EQ(recordOfRow(row), record);
        const QStringList cells = rowCells(model, row);
        EXPECT_EQ(cells.at(kCircuitColumn), QLatin1String(circuit));
        EXPECT_EQ(cells.at(kLabelColumn), QStringLiteral("Zone %1").arg(zone));
        EXPECT_EQ(cells.at(kRecordColumn), QString::number(record));
    }
}

TEST_F(CircuitTable, EachImpedanceHasItsOwnDashRule) {
    struct Case {
        const char* name;
        Value which;
        int z;
        Column column;
        const char* shown;
    };
    // The 1 kHz and reference values show up to 60000 and a dash above it. The current value shows
    // a dash at exactly 60000, but shows 59999 and 65535 as numbers.
    const Case cases[] = {
        {"1 kHz 60000", kOneKilohertz, 60000, kOneKilohertzColumn, "60000"},
        {"1 kHz 60001", kOneKilohertz, 60001, kOneKilohertzColumn, "-"},
        {"reference 500", kReference, 500, kReferenceColumn, "500"},
        {"reference 60000", kReference, 60000, kReferenceColumn, "60000"},
        {"reference 60001", kReference, 60001, kReferenceColumn, "-"},
        {"current 60000", kCurrent, 60000, kCurrentColumn, "-"},
        {"current 59999", kCurrent, 59999, kCurrentColumn, "59999"},
        {"current 65535", kCurrent, 65535, kCurrentColumn, "65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is reset on each pass, so only the one impedance under test differs from the
        // baseline.
        setRecord(5, 200, 200, 210, 20);
        setImpedance(5, c.which, c.z);
        // Row 9 is 2*5-1, the A circuit of zone 5, which is record 5.
        EXPECT_EQ(rowCells(model, 9).at(c.column), QLatin1String(c.shown));
    }
}

TEST_F(CircuitTable, OnlyCircuitsMeasuredAt1KilohertzAreShown) {
    // With nothing read, the listing holds only the heading row, cut before the record column.
    EXPECT_EQ(shownCircuits(model), QList<QStringList>{headings().mid(0, kRecordColumn)})
        << "nothing read yet: every 1-kHz impedance is 65535";
    setRecord(257, 60000, 800, 800, 15);
    // Record 257 is row 2 ("1 B"). A 1 kHz value of 60000 still counts as measured, while 60001
    // does not.
    setRecord(3, 60001, 800, 800, 15);
    EXPECT_TRUE(isShown(model.messwerte, 257));
    EXPECT_FALSE(isShown(model.messwerte, 3));
    const QList<QStringList> rows = shownCircuits(model);
    ASSERT_EQ(rows.size(), 2);
    // Power is 10000 / 60000, rounded to 0. The label falls back to "Bereich 1", and the exported
    // row has no record cell.
    EXPECT_EQ(rows.at(1), (QStringList{"1 B", "800", "800", "15", "60000", "0", "Bereich 1"}));
}

TEST(CircuitPower, TenThousandByImpedanceHalvesToEven) {
    // The result is 10000 / z rounded half to even: 10000/20000 = 0.5 gives 0, 10000/16000 = 0.625
    // gives 1, 10000/6 = 1666.7 gives 1667. A z of 0 gives no value.
    const std::pair<int, std::optional<int>> cases[] = {
        {800, 12}, {400, 25},  {200, 50},  {1, 10000},        {3, 3333},
        {6, 1667}, {20000, 0}, {16000, 1}, {0, std::nullopt},
    };
    for (const auto& [z, watts] : cases)
        EXPECT_EQ(powerAt100Volts(z), watts) << z;
}

TEST(CsvText, SemicolonsQuotesAndTheByteOrderMark) {
    const QList<QStringList> rows = {
        {"Kreis", "Bezeichnung"}, {"1 A", "Foyer; Süd"}, {"1 B", "\"Saal\""}, {"2 A", ""}};
    // Fields are separated by ";" and rows end in CRLF. A field holding ";" or a quote is wrapped
    // in quotes, with each inner quote doubled. The ü is encoded in UTF-8 as C3 BC. Bom::With puts
    // EF BB BF in front.
    EXPECT_EQ(csv_text::format(rows, csv_text::Bom::With),
              QByteArray("\xEF\xBB\xBF"
                         "Kreis;Bezeichnung\r\n1 A;\"Foyer; S\xC3\xBC"
                         "d\"\r\n1 B;\"\"\"Saal\"\"\"\r\n2 A;\r\n"));
    EXPECT_EQ(csv_text::format(rows, csv_text::Bom::Without).left(5), QByteArray("Kreis"));
}

// A cell that a spreadsheet would run as a formula gets an apostrophe and stays text; a number, the
// dash of a missing value and a text with such a character further in stay as they are.
TEST(CsvText, CellsThatStartAFormulaStayText) {
    // A leading =, +, - or @ gets an apostrophe, unless the cell reads as a number (with a point
    // or a comma) or is a lone "-". The apostrophed "=1;2" is then quoted because of its
    // semicolon.
    const std::pair<const char*, const char*> cases[] = {
        {"=SUMME(A1:A9)", "'=SUMME(A1:A9)"},
        {"+49 30 1234", "'+49 30 1234"},
        {"-Treppe", "'-Treppe"},
        {"@Foyer", "'@Foyer"},
        {"-2+3+cmd|' /C calc'!A0", "'-2+3+cmd|' /C calc'!A0"},
        {"=1;2", "\"'=1;2\""},
        {"+", "'+"},
        {"-5", "-5"},
        {"+3", "+3"},
        {"-1,5", "-1,5"},
        {"-0.25", "-0.25"},
        {"-", "-"},
        {"60000", "60000"},
        {"Foyer = Halle", "Foyer = Halle"},
        {"", ""},
    };
    for (const auto& [cell, field] : cases)
        EXPECT_EQ(csv_text::format({{"1 A", QString::fromUtf8(cell)}}, csv_text::Bom::Without),
                  QByteArray("1 A;") + field + "\r\n")
            << cell;
}
} // namespace

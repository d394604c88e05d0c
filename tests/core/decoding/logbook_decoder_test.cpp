/*
 * Checks logbook_decoder on a table of 16-byte entries. decode turns one entry into one text per
 * column, while isPresent and presentEntries choose which entries are listed. kLineFault is a full
 * baseline entry. Most cases copy it, change one byte and compare one column, so each case shows
 * how a single byte value is rendered, including the fallback texts for values without a name.
 */
#include "core/decoding/logbook_decoder.h"

#include <gtest/gtest.h>

namespace {
using namespace logbook_decoder;

class LogbookDecoder : public ::testing::Test {
protected:
    // The array is 0-based while entry columns run 1 to 16, so bytes[k-1] goes to column k.
    void setEntry(int e, const std::array<int, 16>& bytes) {
        for (int k = 1; k <= 16; ++k)
            entries(e, k) = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(k - 1)]);
    }

    Entries entries{"logbuchdaten"};
};

// Event 3, ID 17, type 1, priority 0, signal 0, detail 2, macro 0, side 1, location kind 1, location
// 4, state 1, minute 5, hour 14, day 24, month 12, year 20.
constexpr std::array<int, 16> kLineFault = {3, 17, 1, 0, 0, 2, 0, 1, 1, 4, 1, 5, 14, 24, 12, 20};

TEST_F(LogbookDecoder, EntryIsDecodedCellByCell) {
    setEntry(3, kLineFault);
    // The date is day.month.year and the time is hour:minute with padded minutes. Location kind 1
    // gives "Linie", side 1 gives "B" and detail 2 gives "offen"; the last three cells stay empty.
    const QStringList expected = {"3",     "24.12.20", "14:05", "Leitungs Fehler", "Ein", "17", "AmpUnit",
                                  "Linie", "4",        "B",     "offen",           "",    "",   ""};
    EXPECT_EQ(decode(entries, 3), expected);
    EXPECT_TRUE(isPresent(entries, 3));
    // Entry 2 was never written, so it is not present.
    EXPECT_FALSE(isPresent(entries, 2));
}

TEST_F(LogbookDecoder, ValuesWithoutATextAndTheCentralUnitItself) {
    struct Case {
        const char* name;
        int byte;
        int value;
        Column column;
        QString shown;
    };
    const Case cases[] = {
        {"unit ID 0 is the central unit", 2, 0, kUnitIdColumn, " (CU) "},
        {"unit ID 255", 2, 255, kUnitIdColumn, "255"},
        {"unit type 9 has no name", 3, 9, kUnitTypeColumn, "9 -???"},
        {"unit type 11", 3, 11, kUnitTypeColumn, "FES"},
        {"unit type 13 has no name", 3, 13, kUnitTypeColumn, "13 -???"},
        {"event 25 has no name", 1, 25, kEventColumn, "1-25"},
        {"event 20", 1, 20, kEventColumn, "Störung KSX Tavelo"},
        {"event 21 has no name", 1, 21, kEventColumn, "1-21"},
        {"detail 9 has no name", 6, 9, kDetailColumn, "?6?6"},
        {"detail 8", 6, 8, kDetailColumn, "RI"},
        {"detail 0 is empty", 6, 0, kDetailColumn, ""},
        {"location kind 33 has no name", 9, 33, kLocationKindColumn, "-"},
        {"location kind 32", 9, 32, kLocationKindColumn, "Zugangsebene"},
        {"side 2 of a line", 8, 2, kSideColumn, "-"},
        {"side A of a line", 8, 0, kSideColumn, "A"},
        {"state 2 is empty", 11, 2, kStateColumn, ""},
        {"state 0", 11, 0, kStateColumn, "Aus"},
        {"priority 40", 4, 40, kPriorityColumn, "40"},
        {"signal 4", 5, 4, kSignalColumn, "4"},
        {"macro 255", 7, 255, kMacroColumn, "255"},
        {"location number 0 is empty", 10, 0, kLocationNumberColumn, ""},
        {"date without leading zeros", 14, 5, kDateColumn, "5.12.20"},
        {"hour 8 with two digits", 13, 8, kTimeColumn, "08:05"},
        {"hour 24 is no time", 13, 24, kTimeColumn, "24:5"},
        {"minute 60 is no time", 12, 60, kTimeColumn, "14:60"},
        {"hour 23 is a time", 13, 23, kTimeColumn, "23:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int, 16> bytes = kLineFault;
        // c.byte counts from 1, like the entry columns, so the array index is c.byte - 1.
        bytes[static_cast<std::size_t>(c.byte - 1)] = c.value;
        setEntry(1, bytes);
        EXPECT_EQ(decode(entries, 1).at(c.column), c.shown);
    }
}

TEST_F(LogbookDecoder, SideIsShownForLinesOnly) {
    std::array<int, 16> group = kLineFault;
    // Index 7 is byte 8, the side; index 8 is byte 9, the location kind.
    group[7] = 0; // side A
    group[8] = 2; // "Gruppe"
    setEntry(1, group);
    EXPECT_EQ(decode(entries, 1).at(kLocationKindColumn), QStringLiteral("Gruppe"));
    // Even with side A stored, a group shows no side, since only lines show one.
    EXPECT_EQ(decode(entries, 1).at(kSideColumn), QString());
}

TEST_F(LogbookDecoder, ListingHoldsHeadingsAndThePresentEntriesOnly) {
    // A table never written gives only the heading row, cut to the decoded columns.
    EXPECT_EQ(presentEntries(entries), QList<QStringList>{headings().mid(0, kDecodedColumns)})
        << "a logbook not read yet";

    setEntry(240, kLineFault);
    // Entry 7 is written after entry 240 but is listed before it: the listing follows entry
    // number, not the order of writing.
    setEntry(7, {25, 0, 9, 0, 0, 9, 0, 0, 0, 0, 3, 0, 0, 1, 1, 0});
    const QList<QStringList> rows = presentEntries(entries);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(1).first(), QStringLiteral("7"));
    EXPECT_EQ(rows.at(2).first(), QStringLiteral("240"));
    EXPECT_EQ(rows.at(1), (QStringList{"7", "1.1.0", "00:00", "1-25", "", " (CU) ", "9 -???", "", "", "",
                                       "?6?6", "", "", ""}));
}
} // namespace

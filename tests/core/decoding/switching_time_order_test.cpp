/*
 * Checks sortByTimeOfDay on a schedule whose entries hold hour, minute, weekdays and macro.
 * freeSchedule first frees every row, so only the entries that put() places are in use. macros()
 * reads field 4 of the leading entries to show the order after sorting. The tests check that times
 * rise, that free entries move behind the used ones, that all fields move together and that equal
 * times keep their order.
 */
#include "core/decoding/switching_time_order.h"

#include <gtest/gtest.h>

namespace {
using switching_time_order::Schedule;

Schedule freeSchedule() {
    Schedule schedule("gongzeiten");
    // Row 0 and row Schedule::rows are freed too; the first test checks that row 0 still reads 255
    // after the sort.
    for (int e = 0; e <= Schedule::rows; ++e)
        switching_time_order::setFree(schedule, e);
    return schedule;
}

void put(Schedule& schedule, int e, int hour, int minute, int weekdays, int macro) {
    schedule(e, 1) = static_cast<std::uint8_t>(hour);
    schedule(e, 2) = static_cast<std::uint8_t>(minute);
    schedule(e, 3) = static_cast<std::uint8_t>(weekdays);
    schedule(e, 4) = static_cast<std::uint8_t>(macro);
}

std::vector<int> macros(const Schedule& schedule, int count) {
    std::vector<int> found;
    for (int e = 1; e <= count; ++e)
        found.push_back(schedule(e, 4));
    return found;
}

TEST(SwitchingTimeOrder, TimesRiseAndFreeEntriesFollow) {
    Schedule schedule = freeSchedule();
    put(schedule, 1, 8, 15, 1, 1);
    put(schedule, 3, 7, 30, 2, 2); // a free entry between two used ones
    put(schedule, 256, 12, 0, 4, 3);
    switching_time_order::sortByTimeOfDay(schedule);
    // 7:30 (macro 2) comes before 8:15 (macro 1), which comes before 12:00 (macro 3). Entry 3 and
    // entry 256 close up to the front, and free entries follow.
    EXPECT_EQ(macros(schedule, 3), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(schedule(1, 3), 2) << "all four fields move with the entry";
    for (int e = 4; e <= 256; ++e)
        ASSERT_TRUE(switching_time_order::isFree(schedule, e)) << e;
    EXPECT_EQ(schedule(0, 1), 255) << "row 0 is no entry";
}

TEST(SwitchingTimeOrder, EqualTimesKeepTheirOrder) {
    Schedule schedule = freeSchedule();
    put(schedule, 1, 12, 0, 0, 7);
    put(schedule, 2, 6, 0, 0, 1);
    put(schedule, 3, 12, 0, 0, 5);
    put(schedule, 4, 12, 0, 0, 9);
    put(schedule, 5, 6, 0, 0, 2);
    switching_time_order::sortByTimeOfDay(schedule);
    // The sort is stable: the 6:00 entries keep order 1, 2, and the 12:00 entries keep 7, 5, 9 as
    // placed in rows 1, 3 and 4.
    EXPECT_EQ(macros(schedule, 5), (std::vector<int>{1, 2, 7, 5, 9}));
}
} // namespace

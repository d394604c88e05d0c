/*
 * Keeps the chime schedule ordered by time of day. sortByTimeOfDay copies every entry out into
 * fixed arrays, stable-sorts them by minute of the day and writes them back. setFree marks an
 * entry with hour 255 so that the next sort moves it behind all used entries.
 */
#include "core/decoding/switching_time_order.h"

#include "core/model/image_layout.h"

#include <algorithm>
#include <array>
#include <vector>

namespace switching_time_order {
namespace {
constexpr int kFields = layout::kSwitchingTimeBytes;
using Entry = std::array<std::uint8_t, kFields>;

int timeKey(const Entry& entry) {
    // For example, 7:30 keys to 450. A free entry keys to at least 15300, above the largest real
    // time of 1439.
    return 60 * entry[0] + entry[1];
}
} // namespace

void sortByTimeOfDay(Schedule& schedule) {
    std::vector<Entry> entries(layout::kSwitchingTimes);
    for (int e = 1; e <= layout::kSwitchingTimes; ++e)
        for (int f = 1; f <= kFields; ++f)
            entries[static_cast<std::size_t>(e - 1)][static_cast<std::size_t>(f - 1)] = schedule(e, f);
    // A stable sort keeps entries with equal keys, free ones included, in their previous relative
    // order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return timeKey(a) < timeKey(b); });
    for (int e = 1; e <= layout::kSwitchingTimes; ++e)
        for (int f = 1; f <= kFields; ++f)
            schedule(e, f) = entries[static_cast<std::size_t>(e - 1)][static_cast<std::size_t>(f - 1)];
}

bool isFree(const Schedule& schedule, int e) {
    return schedule(e, 1) == kFreeHour;
}

void setFree(Schedule& schedule, int e) {
    schedule(e, 1) = kFreeHour;
    for (int f = 2; f <= kFields; ++f)
        schedule(e, f) = 0;
}
} // namespace switching_time_order

/*
 * Fills the demo macros, groups and chime schedule from constant tables. macros copies the 10 × 14
 * table into makrodaten rows 1..10. groups adds zone runs to groups 1..6 through setGroupZone.
 * switchingTimes writes eight entries into gongzeiten rows 1..8.
 */
#include "core/demo/demo_parts.h"
#include "core/model/group_zones.h"
#include "core/model/system_model.h"

#include <array>

// Macros, groups and the chime schedule of the demo installation.
namespace demo::parts {
namespace {
// Fields 1..14: action, priority, parameter, contact (0 = reacts to "off" too), duration, runs,
// control relays, relay time, voice alarm, follow-up macro, target type, target value, volume, aux.
constexpr std::array<std::array<int, 14>, 10> kMacros = {{
    {1, 50, 1, 1, 0, 1, 0, 0, 0, 0, 5, 1, 60, 0},
    {1, 90, 2, 0, 0, 3, 0x05, 0, 1, 3, 4, 1, 72, 198},
    {1, 95, 3, 0, 120, 0, 0x05, 0, 1, 0, 1, 12, 72, 0},
    {1, 40, 4, 1, 0, 1, 0, 0, 0, 0, 2, 1, 50, 0},
    {3, 20, 0, 1, 0, 0, 0x02, 10, 0, 0, 3, 1, 0, 0},
    {2, 90, 0, 1, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0},
    {5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0x1B},
    {12, 0, 1, 1, 0, 0, 0, 0, 0, 0, 3, 1, 20, 0},
    {8, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0},
    {11, 0, 2, 1, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0},
}};

struct ZoneRun {
    int first;
    int last;
};

// Both ends of the run are included, so a single zone is passed as {zone, zone}.
void addZones(SystemModel& model, int group, ZoneRun run) {
    for (int zone = run.first; zone <= run.last; ++zone)
        setGroupZone(model, group, zone, true);
}

struct SwitchingTime {
    int hour;
    int minute;
    int weekdays; // bit 0 Monday .. bit 6 Sunday
    int macro;
};

// Bits 0..4 are Monday to Friday. In the schedule, 0x20 is Saturday alone and 0x7F is every day.
constexpr int kWorkdays = 0x1F;
// The entries are already in ascending time of day, matching the order the schedule keeps.
constexpr SwitchingTime kSchedule[] = {
    {7, 30, kWorkdays, 4},  {8, 0, 0x20, 1},       {9, 45, kWorkdays, 4},  {10, 0, kWorkdays, 4},
    {12, 15, kWorkdays, 4}, {13, 0, kWorkdays, 4}, {15, 30, kWorkdays, 4}, {22, 0, 0x7F, 9},
};
} // namespace

void macros(SystemModel& model) {
    for (int m = 1; m <= static_cast<int>(kMacros.size()); ++m)
        for (int f = 1; f <= 14; ++f)
            model.makrodaten(m, f) = static_cast<std::uint8_t>(kMacros[m - 1][f - 1]);
}

void groups(SystemModel& model) {
    addZones(model, 1, {1, 16});
    addZones(model, 2, {17, 32});
    addZones(model, 3, {33, 48});
    for (int zone : {5, 6, 21, 22, 37, 38})
        addZones(model, 4, {zone, zone});
    addZones(model, 5, {81, 96});
    // Group 6 spans every wired zone, 1..kZones.
    addZones(model, 6, {1, kZones});
}

void switchingTimes(SystemModel& model) {
    // Rows after the last schedule entry are left untouched.
    int e = 1;
    for (const SwitchingTime& time : kSchedule) {
        model.gongzeiten(e, 1) = static_cast<std::uint8_t>(time.hour);
        model.gongzeiten(e, 2) = static_cast<std::uint8_t>(time.minute);
        model.gongzeiten(e, 3) = static_cast<std::uint8_t>(time.weekdays);
        model.gongzeiten(e, 4) = static_cast<std::uint8_t>(time.macro);
        ++e;
    }
}
} // namespace demo::parts

/*
 * Checks record_use on the demo image: which records count as in use, which zones one unit's
 * loudspeaker line covers, and which zones are used across all units. The answers follow from each
 * unit's type and its line codes.
 */
#include "core/catalogue/record_use.h"
#include "support/demo_images.h"

#include <gtest/gtest.h>

namespace {
using Id = CatalogueWindowId;

TEST(RecordUse, RecordsHoldingSomethingAreInUse) {
    const SystemImage& demo = demoInstallation().systemdaten;
    struct Case {
        const char* what;
        Id window;
        int record;
        bool inUse;
    };
    // Records of type keine, a macro whose action is 0, a group without zones, a free switching
    // time and an input without a macro count as unused. The settings window's record 0 counts as
    // in use.
    const Case cases[] = {
        {"amplifier unit", Id::Amp, 1, true},
        {"relay unit", Id::Amp, 8, true},
        {"unit of type keine", Id::Amp, 9, false},
        {"power unit", Id::Power, 34, true},
        {"power unit of type keine", Id::Power, 35, false},
        {"call station", Id::Ksx, 53, true},
        {"call station of type keine", Id::Ksx, 54, false},
        {"FES", Id::Ksxfw, 45, true},
        {"fire-brigade station of type keine", Id::Ksxfw, 46, false},
        {"defined macro", Id::Makros, 10, true},
        {"macro with action 0-keine", Id::Makros, 11, false},
        {"group with zones", Id::Gruppen, 6, true},
        {"group without zones", Id::Gruppen, 7, false},
        {"switching time", Id::Schaltzeiten, 8, true},
        {"free switching time", Id::Schaltzeiten, 9, false},
        {"input starting a macro", Id::Eingangszuordnung, 6, true},
        {"input without a macro", Id::Eingangszuordnung, 7, false},
        {"a window of settings", Id::AbPort, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(record_use::isInUse(demo, c.window, c.record), c.inUse) << c.what;
}

// Codes 1 to 64 are groups on circuit A, and 129 to 192 are the same groups on circuit B. Group g
// covers zones 4g-3 to 4g, so 192 is group 64 on B and gives 253 to 256. 0 and a code the list
// lacks give no zones.
TEST(RecordUse, LoudspeakerListsPutGroupsOfFourZonesOnTheLines) {
    SystemImage image = demoInstallation().systemdaten;
    const int unit1 = 34544;
    struct Case {
        const char* what;
        int code; // LS 2 ID of unit 1
        QList<int> zones;
    };
    const Case cases[] = {
        {"group 2 on circuit A", 2, {5, 6, 7, 8}},
        {"group 64 on circuit A", 64, {253, 254, 255, 256}},
        {"group 1 on circuit B", 129, {1, 2, 3, 4}},
        {"group 64 on circuit B", 192, {253, 254, 255, 256}},
        {"-", 0, {}},
        {"a code the list has no entry for", 100, {}},
    };
    for (const Case& c : cases) {
        image(unit1 + 2) = static_cast<std::uint8_t>(c.code);
        EXPECT_EQ(record_use::zonesOfLines(image, 1, 2), c.zones) << c.what;
    }
}

// Only units not of type keine count. The code 51 would be group 51 on circuit A, zones 201 to
// 204, yet it adds nothing because unit 9 stays of type keine. Giving unit 8 type 0 removes zones
// 81 to 96, leaving zones 1 to 80.
TEST(RecordUse, UsedZonesAreThoseOnTheLinesOfUnitsInUse) {
    SystemImage image = demoInstallation().systemdaten;
    QList<int> demoZones;
    for (int zone = 1; zone <= 96; ++zone)
        demoZones << zone;
    EXPECT_EQ(record_use::usedZones(image), demoZones);

    // Unit 9 names zones 201..204 but is of type "keine"; unit 8, the only one on 81..96, goes.
    const int unit9 = 34544 + 64 * 8;
    image(unit9 + 1) = 51;
    const int unit8 = 34544 + 64 * 7;
    image(unit8) = 0;
    EXPECT_EQ(record_use::usedZones(image), demoZones.mid(0, 80));
}
} // namespace

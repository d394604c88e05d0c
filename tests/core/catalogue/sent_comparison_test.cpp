#include "core/catalogue/sent_comparison.h"
#include "core/protocol/sent_areas.h"
#include "support/demo_images.h"
#include "support/write_all_image.h"

#include <gtest/gtest.h>
#include <set>

// A unit is compared with the current data only where "Systemdaten schreiben" writes: after a complete
// write it shows no difference whatever it kept elsewhere, and before it every written field that
// differs, but none of the bytes the unit only reports or the level leaves out.
namespace {
std::set<const CatalogueEntry*> entriesOf(const std::vector<Difference>& differences) {
    std::set<const CatalogueEntry*> entries;
    for (const Difference& difference : differences)
        entries.insert(difference.entry);
    return entries;
}

std::set<const CatalogueEntry*> entriesAt(const std::vector<int>& addresses) {
    std::set<const CatalogueEntry*> entries;
    for (int address : addresses)
        entries.insert(&catalogueEntryAt(address));
    return entries;
}

TEST(SentComparison, OnlyTheAreasTheWriteSendsAtTheGrantedLevelAreCompared) {
    const SystemImage& unitBefore = demoInstallation().systemdaten;
    const SystemImage current = modifiedInstallation();
    const SystemImage sent = sent_areas::asSent(current);
    // The bytes modifiedInstallation() changes that the write sends; rows 40..43 go out as zeros, as
    // the demo holds them.
    const std::vector<int> sentAtBothLevels = {8965,  9400,  30719, 30880, 30941, 30944, 31455,
                                               34544, 34596, 36622, 36752, 36880, 43791, 43792,
                                               47871, 47872, 60671, 60672, 61695};
    const std::vector<int> sentAtLevelFourOnly = {34597, 34607}; // amplifier fields 54 and 64
    ASSERT_EQ(unitBefore(36720), 0);

    for (const bool levelThree : {false, true}) {
        SCOPED_TRACE(levelThree ? "level 3" : "level 4");
        EXPECT_TRUE(
            compareSentAreas(sent, imageAfterWriteAll(unitBefore, current, levelThree), levelThree).empty());
        std::vector<int> expected = sentAtBothLevels;
        if (!levelThree)
            expected.insert(expected.end(), sentAtLevelFourOnly.begin(), sentAtLevelFourOnly.end());
        EXPECT_EQ(entriesOf(compareSentAreas(sent, unitBefore, levelThree)), entriesAt(expected));
    }

    // A unit that kept a non-zero byte in rows 40..43 differs from what the write sends.
    SystemImage unitWithRow40 = imageAfterWriteAll(unitBefore, current, false);
    unitWithRow40(36720) = 5;
    EXPECT_EQ(entriesOf(compareSentAreas(sent, unitWithRow40, false)), entriesAt({36720}));
}
} // namespace

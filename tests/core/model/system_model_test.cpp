/*
 * Tests the fixed layout of SystemModel. It covers the block table that maps unit rows 0..71 onto
 * image addresses and the default values of a new model. It also checks that an index outside the
 * declared bounds aborts the program.
 */
#include "core/model/system_model.h"

#include <gtest/gtest.h>

namespace {
struct BlockCase {
    int row;
    int start;
    int length;
};

TEST(BlockTable, RowsStartAndLengthAsTheMemoryMapSays) {
    const SystemModel model;
    // Block lengths change in groups: row 0 has 16 bytes, rows 1..32 have 64, rows 33..39 16, rows
    // 40..43 8, rows 44..47 32 and rows 48..71 288. Row 72 has start and length 0.
    const BlockCase cases[] = {{0, 34528, 16},  {1, 34544, 64},   {32, 36528, 64},  {33, 36608, 16},
                               {39, 36704, 16}, {40, 36720, 8},   {43, 36744, 8},   {44, 36752, 32},
                               {47, 36848, 32}, {48, 36880, 288}, {71, 43504, 288}, {72, 0, 0}};
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(model.blockStart(c.row), c.start);
        EXPECT_EQ(model.blockLength(c.row), c.length);
    }
}

TEST(BlockTable, BlocksTileTheUnitRegionExceptTheGap) {
    const SystemModel model;
    // Holds one entry per image address 0..65000, naming the block that claims it, so both
    // overlaps and holes show.
    std::vector<int> owner(65001, -1);
    for (int b = 0; b <= 71; ++b)
        for (int a = model.blockStart(b); a < model.blockStart(b) + model.blockLength(b); ++a) {
            ASSERT_EQ(owner[a], -1) << "address " << a << " in two blocks";
            owner[a] = b;
        }
    for (int a = 34528; a <= 43791; ++a) {
        // Row 32 ends at 36528 + 64 - 1 = 36591 and row 33 starts at 36608, which leaves 16 bytes
        // that no block owns.
        const bool inGap = a >= 36592 && a <= 36607;
        EXPECT_EQ(owner[a] == -1, inGap) << "address " << a;
    }
    // Row 71 ends at 43504 + 288 - 1 = 43791, so 43792 belongs to no block.
    EXPECT_EQ(owner[43792], -1);
}

TEST(StartupDefaults, SwitchingTimesMeasuredValuesAndImage) {
    const SystemModel model;
    for (int row : {0, 1, 256, 1024}) {
        EXPECT_EQ(model.gongzeiten(row, 1), 255) << row;
        for (int f = 2; f <= 4; ++f)
            EXPECT_EQ(model.gongzeiten(row, f), 0) << row;
    }
    for (int a : {1, 512}) {
        EXPECT_EQ(model.messwerte(a, 1, 1), 255);
        EXPECT_EQ(model.messwerte(a, 1, 2), 255);
        EXPECT_EQ(model.messwerte(a, 2, 1), 0);
        EXPECT_EQ(model.messwerte(a, 4, 1), 0);
    }
    // Rows 0 and 513 lie inside the bounds but outside the defaulted rows 1..512, so they stay 0.
    EXPECT_EQ(model.messwerte(0, 1, 1), 0);
    EXPECT_EQ(model.messwerte(513, 1, 1), 0);
    EXPECT_EQ(model.systemdaten(65000), 0);
    EXPECT_FALSE(model.angemeldet);
    EXPECT_TRUE(model.zugangsebene.isEmpty());
}

TEST(BoundsDeathTest, IndexOutsideTheDeclaredBoundsStopsTheProgram) {
    SystemModel model;
    // Each failed bound check names its array in the message, and EXPECT_DEATH matches that name.
    EXPECT_DEATH(model.systemdaten(65001) = 1, "systemdaten");
    EXPECT_DEATH(model.unit_daten(76, 0) = 1, "unit_daten");
    EXPECT_DEATH(model.messwerte(1, 6, 0) = 1, "messwerte");
    EXPECT_DEATH(model.bez_ksxfw(5) = QString(), "bez_ksxfw");
}
} // namespace

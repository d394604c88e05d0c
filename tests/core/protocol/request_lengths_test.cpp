#include "core/model/image_layout.h"
#include "core/model/system_model.h"
#include "core/protocol/frames.h"

#include <gtest/gtest.h>

namespace {
// The unit sizes a frame by its code alone; a length that disagrees with the region the frame carries
// would make it swallow the next frame or wait for bytes that never come.
TEST(RequestLengths, DataFramesCoverTheirImageRegions) {
    using namespace layout;
    const std::pair<frames::Code, int> cases[] = {
        {frames::befehl_cu1, kCu1Last - kCu1First + 1},
        {frames::befehl_cu2, kCu2Last - kCu2First + 1},
        {frames::befehl_rufgruppen, kGroupAreaLast - kGroupsFirst + 1},
        {frames::befehl_makros, kMacrosLast - kMacrosFirst + 1},
        {frames::befehl_gongzeiten, kSwitchingTimes * kSwitchingTimeBytes},
        {frames::befehl_messwerte, kCircuits},
        {frames::befehl_logbuch, 6},
        {frames::befehl_steuer, 0},
        {frames::befehl_unit, 0},
        {frames::befehl_systemdaten, 0},
    };
    for (auto [code, length] : cases)
        EXPECT_EQ(frames::requestPayloadLength(code), length) << int(code);
}

TEST(RequestLengths, UnitRowsNeverRunPastTheirBlock) {
    const SystemModel model;
    for (int row = 1; row < layout::kMemoryBlocks; ++row)
        for (bool levelThree : {false, true}) {
            const int cells = frames::unitRowCells(row, levelThree);
            EXPECT_GT(cells, 0) << row;
            EXPECT_LE(cells, model.blockLength(row)) << row;
        }
    EXPECT_EQ(frames::unitRowCells(5, true), 53);
    EXPECT_EQ(frames::unitRowCells(5, false), 64);
    EXPECT_EQ(frames::unitRowCells(33, false), 15);
    EXPECT_EQ(frames::unitRowCells(0, false), 0);
    EXPECT_EQ(frames::unitRowCells(72, false), 0);
}
} // namespace

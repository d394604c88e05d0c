/*
 * Marks, for each access level, which image addresses a write-all carries to the unit, and builds
 * the image the unit holds after one. The two address tables are built once, on the first call of
 * sentByWriteAll, and then only looked up; asSent copies the packed image and zeroes rows 40..43.
 */
#include "core/protocol/sent_areas.h"

#include "core/model/memory_blocks.h"
#include "core/model/system_model.h"
#include "core/protocol/frames.h"

#include <vector>

using namespace layout;

namespace sent_areas {
namespace {
constexpr int kZeroRowsFirst = 40;
constexpr int kZeroRowsLast = 43;

// One flag per address 0..kLastAddress; every range passed to mark is inclusive at both ends.
std::vector<bool> sentAddresses(bool levelThree) {
    std::vector<bool> sent(kLastAddress + 1, false);
    const auto mark = [&sent](int first, int last) {
        for (int address = first; address <= last; ++address)
            sent[static_cast<std::size_t>(address)] = true;
    };
    mark(kCu1First, kCu1Last);
    mark(kCu2First, kCu2Last);
    mark(kToleranceBase + 1, kToleranceBase + kCircuits);
    // Row 0 is skipped, and each row counts only the cells its frame carries at this level.
    for (int row = 1; row < kMemoryBlocks; ++row)
        mark(memory_blocks::of(row).start,
             memory_blocks::of(row).start + frames::unitRowCells(row, levelThree) - 1);
    mark(kMacrosFirst, kMacrosLast);
    mark(kGroupsFirst, kGroupAreaLast);
    mark(kSwitchingTimesFirst, kSwitchingTimesLast);
    return sent;
}
} // namespace

bool sentByWriteAll(int address, bool levelThree) {
    static const std::vector<bool> levelFour = sentAddresses(false);
    static const std::vector<bool> levelThreeOnly = sentAddresses(true);
    const std::vector<bool>& sent = levelThree ? levelThreeOnly : levelFour;
    // An address outside 0..kLastAddress is reported as not sent instead of being indexed.
    return address >= 0 && address <= kLastAddress && sent[static_cast<std::size_t>(address)];
}

SystemImage asSent(const SystemImage& packed) {
    SystemImage image = packed;
    for (int row = kZeroRowsFirst; row <= kZeroRowsLast; ++row)
        for (int j = 0; j < memory_blocks::of(row).length; ++j)
            image(memory_blocks::of(row).start + j) = 0;
    return image;
}
} // namespace sent_areas

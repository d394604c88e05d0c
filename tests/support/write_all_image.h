#pragma once

#include "core/model/image_layout.h"
#include "core/model/system_model.h"
#include "core/protocol/frames.h"
#include "support/demo_images.h"

// What a central unit holds after a complete write-all of `sent` at the given level: every region the
// sequence sends, unit rows by the cells their frames carry at that level, the four rows that always
// go out as zeros; everything else as it was before.
inline SystemImage imageAfterWriteAll(const SystemImage& before, const SystemImage& sent, bool levelThree) {
    const SystemModel blocks;
    SystemImage expected = before;
    auto copy = [&](int first, int last) {
        for (int address = first; address <= last; ++address)
            expected(address) = sent(address);
    };
    copy(layout::kCu1First, layout::kCu1Last);
    copy(layout::kCu2First, layout::kCu2Last);
    copy(layout::kToleranceBase + 1, layout::kToleranceBase + layout::kCircuits);
    for (int row = 1; row < layout::kMemoryBlocks; ++row) {
        const int start = blocks.blockStart(row);
        copy(start, start + frames::unitRowCells(row, levelThree) - 1);
    }
    for (int row = 40; row <= 43; ++row)
        for (int j = 0; j < blocks.blockLength(row); ++j)
            expected(blocks.blockStart(row) + j) = 0;
    copy(layout::kMacrosFirst, layout::kMacrosLast);
    copy(layout::kGroupsFirst, layout::kGroupAreaLast);
    copy(layout::kSwitchingTimesFirst, layout::kSwitchingTimesLast);
    return expected;
}

// A configuration that differs from the demo in every region the write-all sequence sends, and in
// bytes it must not send (row fields past the level's length, a power unit's 16th byte, the received-
// only settings).
inline SystemImage modifiedInstallation() {
    SystemImage image = demoInstallation().systemdaten;
    const int touched[] = {8704,       8965,  9400,  30719, 30720,      30880,      30941,      30944,
                           31455,      31456, 34528, 34544, 34544 + 52, 34544 + 53, 34544 + 63, 36608 + 14,
                           36608 + 15, 36720, 36752, 36880, 43791,      43792,      47871,      47872,
                           60671,      60672, 61695, 61696, 65000};
    for (int address : touched)
        image(address) = static_cast<std::uint8_t>(image(address) + 17);
    return image;
}

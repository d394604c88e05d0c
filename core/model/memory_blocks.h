#pragma once

// Where memory block b (row b of unit_daten, 0..71) lies in the image. The places are the same for
// every installation: block 0 (the unit itself), the amplifier and relay units 1..32, the power units
// 33..39, rows 40..43, the fire-brigade stations 44..47 and the call stations 48..71.
namespace memory_blocks {
struct Place {
    int start;
    int length;
};

Place of(int block);
} // namespace memory_blocks

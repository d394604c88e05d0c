#include "core/model/memory_blocks.h"

#include "core/model/image_layout.h"

#include <array>

namespace memory_blocks {
namespace {
struct BlockRun {
    int firstRow;
    int lastRow;
    int start;
    int length;
};

// Rows 33..47 follow each other without a gap; the 16 bytes before row 33 belong to no block.
constexpr BlockRun kRuns[] = {{0, 0, 34528, 16},  {1, 32, 34544, 64},  {33, 39, 36608, 16},
                              {40, 43, 36720, 8}, {44, 47, 36752, 32}, {48, 71, 36880, 288}};

std::array<Place, layout::kMemoryBlocks> places() {
    std::array<Place, layout::kMemoryBlocks> all{};
    for (const BlockRun& run : kRuns)
        for (int b = run.firstRow; b <= run.lastRow; ++b)
            all[static_cast<std::size_t>(b)] = {run.start + run.length * (b - run.firstRow), run.length};
    return all;
}
} // namespace

Place of(int block) {
    static const std::array<Place, layout::kMemoryBlocks> all = places();
    return all.at(static_cast<std::size_t>(block));
}
} // namespace memory_blocks

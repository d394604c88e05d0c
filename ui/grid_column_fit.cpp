/*
 * Widens each column with a nonzero width to the widest text in its shown data rows, never below
 * its laid-out width, and sums the resulting widths.
 */
#include "ui/grid_column_fit.h"

#include "ui/grid_table.h"
#include "ui/twips.h"

#include <QFontMetrics>
#include <algorithm>

namespace {
// The cell's frame and text margins on both sides.
constexpr int kCellPaddingPixels = 10;
} // namespace

int setColumnWidthsFittingText(GridTable& grid, const int* twips) {
    const QFontMetrics metrics(grid.font());
    int total = 0;
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (twips[c] == 0) {
            grid.setColumnWidthTwips(c, 0);
            continue;
        }
        int widest = 0;
        for (int r = 1; r < grid.rowCount(); ++r)
            if (grid.isRowShown(r))
                widest = std::max(widest, metrics.horizontalAdvance(grid.text(r, c)));
        // Example: twips[c] of 1000 and a widest text of 80 pixels give the larger of 1000 and the
        // twips for 90 pixels.
        const int width = std::max(twips[c], pixelsToTwips(widest + kCellPaddingPixels));
        grid.setColumnWidthTwips(c, width);
        total += width;
    }
    return total;
}

/*
 * Writes a grid's column headings and widths from column specs. A column too narrow for the widest
 * word of its heading is widened to fit, and the sum of the widths in pixels is returned.
 */
#include "schedules/grid_columns.h"

#include "ui/grid_table.h"
#include "ui/twips.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace {
// The frame and the sort-indicator room a heading section keeps beside its text.
constexpr int kHeadingPadding = 12;

int widestWord(const QFontMetrics& metrics, const QString& heading) {
    int widest = 0;
    for (const QString& word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}
} // namespace

int layOutColumns(GridTable& grid, const std::vector<GridColumn>& columns) {
    const QFontMetrics metrics(grid.font());
    int total = 0;
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        const GridColumn& spec = columns[static_cast<std::size_t>(column)];
        const QString heading = QString::fromUtf8(spec.heading);
        if (spec.centred)
            grid.setColumnAlignment(column, Qt::AlignCenter);
        grid.setText(0, column, heading);
        // If the spec converts to 40 pixels and the widest word is 50 pixels, the column gets 62
        // pixels, with 12 of them left for the frame and the sort indicator.
        const int pixels =
            std::max(twipsToPixels(spec.twips), widestWord(metrics, heading) + kHeadingPadding);
        // The pixel width is turned back into twips at 15 per pixel for the setter. The total,
        // however, adds up pixels.
        grid.setColumnWidthTwips(column, pixels * 15);
        total += pixels;
    }
    return total;
}

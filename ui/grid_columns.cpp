#include "ui/grid_columns.h"

#include "ui/grid_table.h"
#include "ui/twips.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace {
// The frame and the sort-indicator room a heading section keeps beside its text.
constexpr int kHeadingPadding = 12;
constexpr int kHeadingTwips = 500;
// The vertical scroll bar and the frame beside the columns.
constexpr int kGridMargin = 24;

int widestWord(const QFontMetrics& metrics, const QString& heading) {
    int widest = 0;
    for (const QString& word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// Writes the headings of a grid's columns and sets their widths. The widths in twips were made for
// a narrower font than the screen's: a column whose heading has a word wider than the column is
// widened to show it whole. Returns the width of all columns in pixels.
int layOutColumns(GridTable& grid, const std::vector<GridColumn>& columns) {
    const QFontMetrics metrics(grid.font());
    int total = 0;
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        const GridColumn& spec = columns[static_cast<std::size_t>(column)];
        const QString heading = QString::fromUtf8(spec.heading);
        if (spec.centred)
            grid.setColumnAlignment(column, Qt::AlignCenter);
        grid.setText(0, column, heading);
        const int pixels =
            std::max(twipsToPixels(spec.twips), widestWord(metrics, heading) + kHeadingPadding);
        grid.setColumnWidthTwips(column, pixelsToTwips(pixels));
        total += pixels;
    }
    return total;
}
} // namespace

GridTable* columnGrid(QWidget& window, const QString& name, int rows, const std::vector<GridColumn>& columns,
                      int minimumHeight, int pointSize) {
    auto* grid =
        new GridTable(rows, static_cast<int>(columns.size()), GridTable::FirstColumn::Headings, &window);
    grid->setObjectName(name);
    if (pointSize > 0)
        grid->setPointSize(pointSize);
    grid->setRowHeightTwips(0, kHeadingTwips);
    grid->setMinimumSize(layOutColumns(*grid, columns) + kGridMargin, minimumHeight);
    return grid;
}

void onRowNumberClicked(GridTable& grid, QObject& context, const std::function<void(int row)>& picked) {
    QObject::connect(&grid, &GridTable::clicked, &context, [&grid, picked](int row, int column) {
        if (column == 0 && row >= 1 && grid.isRowShown(row))
            picked(row);
    });
}

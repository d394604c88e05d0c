#pragma once

#include <QString>
#include <functional>
#include <vector>

class GridTable;
class QObject;
class QWidget;

struct GridColumn {
    const char* heading;
    int twips;
    bool centred;
};

// Writes the headings of a grid's columns and sets their widths. The widths in twips were made for
// a narrower font than the screen's: a column whose heading has a word wider than the column is
// widened to show it whole. Returns the width of all columns in pixels.
int layOutColumns(GridTable& grid, const std::vector<GridColumn>& columns);

// A schedule window's grid: row headings, a heading row over the columns, wide enough for all of
// them and at least minimumHeight high. pointSize 0 keeps the window's font.
GridTable* columnGrid(QWidget& window, const QString& name, int rows, const std::vector<GridColumn>& columns,
                      int minimumHeight, int pointSize = 0);

// A click on the number of a shown data row picks that row.
void onRowNumberClicked(GridTable& grid, QObject& context, const std::function<void(int row)>& picked);

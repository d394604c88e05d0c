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

// A grid with row headings and a heading row over its columns, wide enough for all of them and at
// least minimumHeight high. A column whose heading has a word wider than the column's twips (made for
// a narrower font than the screen's) is widened to show it whole. pointSize 0 keeps the window's font.
GridTable* columnGrid(QWidget& window, const QString& name, int rows, const std::vector<GridColumn>& columns,
                      int minimumHeight, int pointSize = 0);

// A click on the number of a shown data row picks that row.
void onRowNumberClicked(GridTable& grid, QObject& context, const std::function<void(int row)>& picked);

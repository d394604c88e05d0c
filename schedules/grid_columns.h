#pragma once

#include <vector>

class GridTable;

struct GridColumn {
    const char* heading;
    int twips;
    bool centred;
};

// Writes the headings of a grid's columns and sets their widths. The widths in twips were made for
// a narrower font than the screen's: a column whose heading has a word wider than the column is
// widened to show it whole. Returns the width of all columns in pixels.
int layOutColumns(GridTable& grid, const std::vector<GridColumn>& columns);

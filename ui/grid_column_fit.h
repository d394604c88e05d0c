#pragma once

class GridTable;

// Sets the columns to their laid-out widths (twips[c] for column c; 0 hides it). The widths come from
// layouts drawn for a narrower font than the one the program shows with: a column whose text in a
// shown data row would be cut off is made as wide as that text needs. Headings wrap and are not
// measured. Returns the width of all columns together, in twips.
int setColumnWidthsFittingText(GridTable& grid, const int* twips);

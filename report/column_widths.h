#pragma once

#include <QList>
#include <vector>

// What each column of a table would like to be wide, padding included.
struct ColumnNeeds {
    std::vector<double> longestWord;    // below this a word breaks
    std::vector<double> longestLine;    // from this on no value wraps
    std::vector<double> longestHeading; // from this on the heading keeps to one line
};

// The widths of the columns within width: first every column its longest word, then as much of
// its longest value line, then of its heading line, as the width allows. Small needs are met whole
// before large ones share what is left; room to spare goes by the relative weights. When even the
// words do not fit, the columns shrink alike.
std::vector<double> fitColumns(const ColumnNeeds& needs, const QList<double>& weights, double width);

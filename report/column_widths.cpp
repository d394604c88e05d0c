/*
 * Shares a table's width among its columns in stages. fitColumns first gives each column its
 * longest word. It then calls widenTowards twice, towards the longest value line and then towards
 * the larger of line and heading, carrying the spare width between the two calls. Whatever remains
 * is spread by weight.
 */
#include "report/column_widths.h"

#include <algorithm>
#include <numeric>

namespace {
// Widens columns towards target out of spare: a need no larger than an equal share is met whole,
// then the rest is shared by need. Returns what is left.
double widenTowards(std::vector<double>& widths, const std::vector<double>& target, double spare) {
    std::vector<std::size_t> open;
    for (std::size_t c = 0; c < widths.size(); ++c)
        if (target[c] > widths[c])
            open.push_back(c);
    // Passes repeat while one settles a column, because each met need raises the share left for
    // the rest. Example: spare 30 over needs 5, 12 and 40 gives share 10, which settles 5. Share
    // 12.5 then settles 12, and the 40 gets the last 13.
    for (bool settled = true; settled && !open.empty();) {
        settled = false;
        const double share = spare / static_cast<double>(open.size());
        for (auto c = open.begin(); c != open.end();) {
            const double need = target[*c] - widths[*c];
            if (need > share) {
                ++c;
                continue;
            }
            widths[*c] = target[*c];
            spare -= need;
            c = open.erase(c);
            settled = true;
        }
    }
    if (open.empty())
        return spare;
    double needs = 0;
    for (std::size_t c : open)
        needs += target[c] - widths[c];
    // Splitting the rest in proportion to each unmet need uses up all of the spare, hence the
    // return of 0.
    for (std::size_t c : open)
        widths[c] += spare * (target[c] - widths[c]) / needs;
    return 0;
}
} // namespace

std::vector<double> fitColumns(const ColumnNeeds& needs, const QList<double>& weights, double width) {
    std::vector<double> widths = needs.longestWord;
    const double words = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Example: words totalling 300 in a width of 200 scale every column by two thirds.
    if (words > width) {
        for (double& column : widths)
            column *= width / words;
        return widths;
    }
    double spare = widenTowards(widths, needs.longestLine, width - words);
    std::vector<double> withHeadings = needs.longestLine;
    for (std::size_t c = 0; c < withHeadings.size(); ++c)
        withHeadings[c] = std::max(withHeadings[c], needs.longestHeading[c]);
    spare = widenTowards(widths, withHeadings, spare);
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] += spare * weights.value(static_cast<qsizetype>(c)) / total;
    return widths;
}

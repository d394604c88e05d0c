/*
 * Checks that fitColumns shares a width among columns in stages: first what the words need, then
 * the lines, then the headings, and finally any rest by the weights.
 */
#include "report/column_widths.h"

#include <gtest/gtest.h>

namespace {
TEST(ColumnWidths, WordsFirstThenLinesThenHeadingsThenTheWeights) {
    struct Case {
        const char* what;
        ColumnNeeds needs;
        QList<double> weights;
        double width;
        std::vector<double> widths;
    };
    // In the third case, the 6-wide column gets its need in full. The other two get their words (4
    // each) plus the remaining 28, split 20:50 by what their lines need beyond the words, which
    // gives 12 and 24.
    const Case cases[] = {
        {"everything fits: the rest by the weights", {{5, 5}, {10, 20}, {10, 30}}, {1, 3}, 60, {15, 45}},
        {"lines fit, headings not all: the small need first",
         {{5, 5, 5}, {10, 10, 10}, {12, 30, 10}},
         {1, 1, 1},
         40,
         {12, 18, 10}},
        {"lines do not fit: the small need whole, the others by need",
         {{4, 4, 4}, {6, 24, 54}, {4, 4, 4}},
         {1, 1, 1},
         42,
         {6, 12, 24}},
        {"not even the words fit: all shrink alike", {{10, 30}, {10, 30}, {10, 30}}, {1, 1}, 20, {5, 15}},
    };
    for (const Case& c : cases) {
        const std::vector<double> widths = fitColumns(c.needs, c.weights, c.width);
        ASSERT_EQ(widths.size(), c.widths.size()) << c.what;
        for (std::size_t i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.widths[i], 1e-9) << c.what << " column " << i;
    }
}
} // namespace

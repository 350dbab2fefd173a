/*
 * Checks GroundHeightAt's clamping: the column is truncated to an index (1.99 reads index 1),
 * anything below 0, including NaN and minus infinity, reads the first entry, anything past the end
 * reads the last, and an empty table reads 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GroundHeight.h"

TEST(GroundHeightTest, ColumnsOutsideTheTableTakeTheNearestEntry) {
    const std::vector<int> heights = {250, 260, 270, 280};
    struct Case {
        double column;
        int expected;
    };
    const Case cases[] = {{0, 250},   {1.99, 260},     {3, 280},        {3.5, 280},
                          {4, 280},   {1e9, 280},      {-0.5, 250},     {-1e9, 250},
                          {NAN, 250}, {INFINITY, 280}, {-INFINITY, 250}};
    for (const Case& c : cases)
        EXPECT_EQ(GroundHeightAt(heights, c.column), c.expected) << c.column;
}

TEST(GroundHeightTest, EmptyTableReadsZero) {
    EXPECT_EQ(GroundHeightAt(std::vector<int>(), 10), 0);
}

/*
 * Checks that CCRect::containsPoint counts all four edges and corners as inside, down to a
 * rectangle of zero size.
 */
#include <gtest/gtest.h>

#include "CCGeometry.h"

using cocos2d::CCPoint;
using cocos2d::CCRect;

namespace {

struct PointCase {
    const char* name;
    CCPoint point;
    bool inside;
};

// Touch zones rely on a point on an edge counting as inside.
TEST(CCRect, ContainsPointCountsItsEdgesAsInside) {
    // Origin plus size gives x from 10 to 40 and y from 20 to 60; each outside case lies 0.01
    // beyond one edge.
    const CCRect rect(10, 20, 30, 40);
    const PointCase cases[] = {
        {"centre", {25, 40}, true},
        {"left edge", {10, 40}, true},
        {"right edge", {40, 40}, true},
        {"bottom edge", {25, 20}, true},
        {"top edge", {25, 60}, true},
        {"lower left corner", {10, 20}, true},
        {"upper right corner", {40, 60}, true},
        {"left of it", {9.99f, 40}, false},
        {"right of it", {40.01f, 40}, false},
        {"below it", {25, 19.99f}, false},
        {"above it", {25, 60.01f}, false},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(rect.containsPoint(c.point), c.inside) << c.name;
    }
    // With both bounds inclusive, a zero-size rectangle still holds its own origin.
    EXPECT_TRUE(CCRect(5, 5, 0, 0).containsPoint(CCPoint(5, 5)));
}

}  // namespace

/*
 * Value types for 2D geometry: points with vector arithmetic, sizes, and rectangles made of an
 * origin and a size. A rectangle's edges are derived from origin plus size on every call, and
 * containsPoint, defined with CCPointZero in the source file, tests against those edges. Equality
 * compares floats exactly, member by member, so values that differ only by rounding are unequal.
 */
#pragma once

namespace cocos2d {

// Plain values; positions are in design pixels with y up unless a comment says
// otherwise (texture rectangles: picture pixels, origin top left).
class CCPoint {
  public:
    float x;
    float y;

    CCPoint() : x(0), y(0) {}
    CCPoint(float px, float py) : x(px), y(py) {}

    // Exact float comparison: 0.1f + 0.2f compared with 0.3f may be false, so results of
    // arithmetic should not be matched this way.
    bool equals(const CCPoint& other) const { return x == other.x && y == other.y; }

    CCPoint operator+(const CCPoint& o) const { return CCPoint(x + o.x, y + o.y); }
    CCPoint operator-(const CCPoint& o) const { return CCPoint(x - o.x, y - o.y); }
    CCPoint operator-() const { return CCPoint(-x, -y); }
    CCPoint operator*(float f) const { return CCPoint(x * f, y * f); }
    // Dividing by zero follows IEEE floats and yields infinities or NaN rather than failing.
    CCPoint operator/(float f) const { return CCPoint(x / f, y / f); }
    bool operator==(const CCPoint& o) const { return equals(o); }
    bool operator!=(const CCPoint& o) const { return !equals(o); }
};

class CCSize {
  public:
    float width;
    float height;

    CCSize() : width(0), height(0) {}
    CCSize(float w, float h) : width(w), height(h) {}

    bool equals(const CCSize& other) const {
        return width == other.width && height == other.height;
    }
    bool operator==(const CCSize& o) const { return equals(o); }
    bool operator!=(const CCSize& o) const { return !equals(o); }
};

class CCRect {
  public:
    CCPoint origin;
    CCSize size;

    // Both members default to zero, so a default rectangle is an empty one at (0, 0).
    CCRect() {}
    CCRect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    float getMinX() const { return origin.x; }
    // For origin x 10 and width 30 this gives 25, and getMaxX gives 40.
    float getMidX() const { return origin.x + size.width / 2; }
    // With a negative width the maximum falls below the minimum, so containsPoint finds no x
    // inside.
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }

    bool equals(const CCRect& other) const {
        return origin.equals(other.origin) && size.equals(other.size);
    }
    bool operator==(const CCRect& o) const { return equals(o); }
    // Edges count as inside.
    bool containsPoint(const CCPoint& point) const;
};

inline CCPoint ccp(float x, float y) {
    return CCPoint(x, y);
}

inline CCPoint ccpAdd(const CCPoint& a, const CCPoint& b) {
    return a + b;
}

// Defined in the source file with the default constructor, so it is (0, 0).
extern const CCPoint CCPointZero;

}  // namespace cocos2d

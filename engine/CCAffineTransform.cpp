/*
 * Plain functions over the 2D affine map: applying it to points and rectangles, composing two
 * maps, inverting one, and widening it to a 4x4 GL matrix. All take and return values and share
 * only the identity constant.
 */
#include "CCAffineTransform.h"

#include <algorithm>

namespace cocos2d {

const CCAffineTransform CCAffineTransformIdentity = {1, 0, 0, 1, 0, 0};

CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
    return CCAffineTransform{a, b, c, d, tx, ty};
}

CCPoint CCPointApplyAffineTransform(const CCPoint& p, const CCAffineTransform& t) {
    return CCPoint(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}

CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t) {
    // All four corners are mapped because a rotation or shear can move any of them to an extreme.
    // For example, a quarter turn (a=0, b=1, c=-1, d=0) maps the rect (0,0,2,1) to (0,0), (0,2),
    // (-1,0) and (-1,2), so the box is (-1,0,1,2).
    const CCPoint corners[4] = {
        CCPointApplyAffineTransform(CCPoint(rect.getMinX(), rect.getMinY()), t),
        CCPointApplyAffineTransform(CCPoint(rect.getMaxX(), rect.getMinY()), t),
        CCPointApplyAffineTransform(CCPoint(rect.getMinX(), rect.getMaxY()), t),
        CCPointApplyAffineTransform(CCPoint(rect.getMaxX(), rect.getMaxY()), t),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const CCPoint& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return CCRect(minX, minY, maxX - minX, maxY - minY);
}

CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1,
                                          const CCAffineTransform& t2) {
    // Row-vector product t1 times t2, so a point goes through t1 first; t1's translation is itself
    // carried through t2's linear part before t2's translation is added.
    return CCAffineTransform{
        t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
        t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
        t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t) {
    // Holds the reciprocal of the determinant; the transform must be invertible, as a zero
    // determinant makes the entries infinite or NaN.
    float determinant = 1 / (t.a * t.d - t.b * t.c);
    return CCAffineTransform{determinant * t.d,
                             -determinant * t.b,
                             -determinant * t.c,
                             determinant * t.a,
                             determinant * (t.c * t.ty - t.d * t.tx),
                             determinant * (t.b * t.tx - t.a * t.ty)};
}

void CGAffineToGL(const CCAffineTransform& t, float* m) {
    // The z row and column stay those of the identity, so z passes through unchanged and only x
    // and y are mapped.
    m[2] = m[3] = m[6] = m[7] = m[8] = m[9] = m[11] = m[14] = 0;
    m[10] = m[15] = 1;
    m[0] = t.a;
    m[4] = t.c;
    // Column-major: the translation sits in the fourth column, elements 12 and 13.
    m[12] = t.tx;
    m[1] = t.b;
    m[5] = t.d;
    m[13] = t.ty;
}

}  // namespace cocos2d

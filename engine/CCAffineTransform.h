#pragma once

#include "CCGeometry.h"

namespace cocos2d {

// 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct CCAffineTransform {
    float a, b, c, d;
    float tx, ty;
};

CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty);
CCPoint CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t);
// The axis-aligned box around the transformed rectangle.
CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t);
// First t1, then t2.
CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2);
CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t);
// Column-major 4x4 matrix for GL.
void CGAffineToGL(const CCAffineTransform& t, float* mat16);

extern const CCAffineTransform CCAffineTransformIdentity;

}  // namespace cocos2d

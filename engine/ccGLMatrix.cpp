/*
 * Keeps a projection stack and a model-view stack of column-major 4x4 matrices, each starting with
 * one identity entry, plus a mode that picks which stack push, pop, load and multiply act on. Only
 * the top of a stack is read or written, and ccGLGetMatrix reads either top whatever the mode.
 */
#include "ccGLMatrix.h"

#include <vector>

namespace cocos2d {

namespace {

struct Stacks {
    std::vector<CCMat4> projection{ccMat4Identity()};
    std::vector<CCMat4> modelview{ccMat4Identity()};
    ccGLMatrixStack mode = CC_GL_MODELVIEW;

    std::vector<CCMat4>& current() { return mode == CC_GL_PROJECTION ? projection : modelview; }
};

Stacks& stacks() {
    // Allocated once and never freed, so the stacks stay usable from static destructors.
    static Stacks* shared = new Stacks();
    return *shared;
}

}  // namespace

CCMat4 ccMat4Identity() {
    return CCMat4{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

CCMat4 ccMat4Multiply(const CCMat4& l, const CCMat4& r) {
    CCMat4 out;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            // Element (row, col) lives at m[col * 4 + row] and is the dot product of that row of l
            // with that column of r.
            for (int k = 0; k < 4; ++k) sum += l.m[k * 4 + row] * r.m[col * 4 + k];
            out.m[col * 4 + row] = sum;
        }
    }
    return out;
}

CCMat4 ccMat4Ortho(float left, float right, float bottom, float top) {
    CCMat4 out = ccMat4Identity();
    out.m[0] = 2 / (right - left);
    out.m[5] = 2 / (top - bottom);
    out.m[10] = -1;
    // With left 0 and right 960, m[0] is 2/960 and m[12] is -1, so x 0 maps to -1 and x 960 to 1.
    out.m[12] = -(right + left) / (right - left);
    out.m[13] = -(top + bottom) / (top - bottom);
    return out;
}

void ccGLMatrixMode(ccGLMatrixStack stack) {
    stacks().mode = stack;
}

void ccGLPushMatrix() {
    auto& current = stacks().current();
    current.push_back(current.back());
}

void ccGLPopMatrix() {
    auto& current = stacks().current();
    // The bottom entry is never popped, so back() on either stack always has a matrix.
    if (current.size() > 1) current.pop_back();
}

void ccGLLoadIdentity() {
    stacks().current().back() = ccMat4Identity();
}

void ccGLLoadMatrix(const CCMat4& matrix) {
    stacks().current().back() = matrix;
}

void ccGLMultMatrix(const CCMat4& matrix) {
    auto& top = stacks().current().back();
    top = ccMat4Multiply(top, matrix);
}

CCMat4 ccGLGetMatrix(ccGLMatrixStack stack) {
    return stack == CC_GL_PROJECTION ? stacks().projection.back() : stacks().modelview.back();
}

}  // namespace cocos2d

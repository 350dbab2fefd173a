#pragma once

namespace cocos2d {

// Column-major 4x4 matrix, as GL takes it.
struct CCMat4 {
    float m[16];
};

CCMat4 ccMat4Identity();
CCMat4 ccMat4Multiply(const CCMat4& left, const CCMat4& right);
// Maps (0..width, 0..height) to clip space, y up.
CCMat4 ccMat4Ortho(float left, float right, float bottom, float top);

// Projection and model-view stacks the drawing code shares; the sprite
// program's built-in MVP is their product.
enum ccGLMatrixStack { CC_GL_PROJECTION, CC_GL_MODELVIEW };

void ccGLMatrixMode(ccGLMatrixStack stack);
void ccGLPushMatrix();
void ccGLPopMatrix();
void ccGLLoadIdentity();
void ccGLLoadMatrix(const CCMat4& matrix);
// Current = current x matrix.
void ccGLMultMatrix(const CCMat4& matrix);
CCMat4 ccGLGetMatrix(ccGLMatrixStack stack);

}  // namespace cocos2d

/*
 * Gathers every engine header into one include and defines macros that open, close or import the
 * cocos2d namespace.
 */
#pragma once

// Every engine header, for code that wants the whole engine.
#include "CCAction.h"
#include "CCActionManager.h"
#include "CCAffineTransform.h"
#include "CCApplication.h"
#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCEvent.h"
#include "CCFileUtils.h"
#include "CCGLProgram.h"
#include "CCGeometry.h"
#include "CCImage.h"
#include "CCLayer.h"
#include "CCNode.h"
#include "CCNodeRGBA.h"
#include "CCObject.h"
#include "CCRGBAProtocol.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCSet.h"
#include "CCShaderCache.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CCTouch.h"
#include "EGLTouchDelegate.h"
#include "ccGLMatrix.h"
#include "ccGLStateCache.h"
#include "ccTypes.h"

#define USING_NS_CC using namespace cocos2d
// NS_CC_BEGIN and NS_CC_END must be used in pairs, as each expands to a single brace.
#define NS_CC_BEGIN namespace cocos2d {
#define NS_CC_END }

#pragma once

namespace cocos2d {
class CCLabelBMFont;
class CCRect;
class CCSize;
class CCSprite;
class CCTexture2D;
}  // namespace cocos2d

// Pictures and labels of the game's screens. A picture that cannot be loaded
// has been named on stderr by the texture cache; the screen goes on with a
// transparent 1 by 1 stand-in in its place, so nothing it builds is null.

cocos2d::CCTexture2D* PictureTexture(const char* file);
cocos2d::CCSprite* Picture(const char* file);
// A rectangle of a stand-in keeps the rectangle's size and shows nothing.
cocos2d::CCSprite* Picture(const char* file, const cocos2d::CCRect& rect);
// A stand-in of this size shows nothing and measures like the picture, for
// what is built from a sprite's size.
cocos2d::CCSprite* Picture(const char* file, const cocos2d::CCSize& standInSize);

// A label of one line (width as the engine's line width), scaled and placed.
cocos2d::CCLabelBMFont* Label(const char* text, const char* font, float width, float scale, float x,
                              float y);

/*
 * Centres the scene's anchor without letting it move the position, and sizes the scene to the
 * director's window on init.
 */
#include "CCScene.h"

#include "CCDirector.h"

namespace cocos2d {

CCScene::CCScene() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

bool CCScene::init() {
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

}  // namespace cocos2d

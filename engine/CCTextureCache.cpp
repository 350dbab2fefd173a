/*
 * Keeps one texture per resolved file path in a process-wide cache, created on first use and
 * destroyed by purgeSharedTextureCache(). addImage() resolves the name to a full path first, so
 * different names for the same file share one entry. The map holds one reference to each texture.
 */
#include "CCTextureCache.h"

#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCLog.h"
#include "CCTexture2D.h"

namespace cocos2d {

namespace {
CCTextureCache* g_sharedTextureCache = nullptr;
}  // namespace

CCTextureCache* CCTextureCache::sharedTextureCache() {
    if (!g_sharedTextureCache) g_sharedTextureCache = new CCTextureCache();
    return g_sharedTextureCache;
}

void CCTextureCache::purgeSharedTextureCache() {
    CC_SAFE_RELEASE_NULL(g_sharedTextureCache);
}

CCTextureCache::CCTextureCache() {}

CCTextureCache::~CCTextureCache() {
    removeAllTextures();
}

CCTexture2D* CCTextureCache::addImage(const char* filename) {
    if (!filename || !*filename) {
        CCLog("cannot load a picture without a name");
        return nullptr;
    }
    std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(filename);
    auto found = m_textures.find(path);
    // Returned without a retain; the texture stays alive while the cache keeps it.
    if (found != m_textures.end()) return found->second;
    CCImage image;
    CCTexture2D* texture = new CCTexture2D();
    // A failed load stores nothing, so each later call for the same path tries the file again.
    if (!image.initWithImageFile(path.c_str()) || !texture->initWithImage(&image)) {
        if (CCLogFirstReport(path)) {
            CCLog("cannot load picture \"%s\" (looked for %s): %s", filename, path.c_str(),
                  image.failureReason().c_str());
        }
        texture->release();
        return nullptr;
    }
    m_textures[path] = texture;
    return texture;
}

void CCTextureCache::removeAllTextures() {
    // Drops only the cache's reference; textures retained elsewhere survive.
    for (auto& entry : m_textures) entry.second->release();
    m_textures.clear();
}

}  // namespace cocos2d

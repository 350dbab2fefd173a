#include "CCLabelBMFont.h"

#include "CCArray.h"
#include "CCBMFontConfiguration.h"
#include "CCBMFontLayout.h"
#include "CCSprite.h"
#include "CCTextureCache.h"

namespace cocos2d {

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile) {
    return create(text, fntFile, 0);
}

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile, float width) {
    CCLabelBMFont* label = new CCLabelBMFont();
    if (!label->initWithString(text, fntFile, width)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool CCLabelBMFont::initWithString(const char* text, const char* fntFile, float width) {
    m_font = CCBMFontConfiguration::configurationForFile(fntFile);
    if (!m_font) return false;
    m_pages.clear();
    for (const std::string& page : m_font->getPages()) {
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(page.c_str());
        if (!texture) return false;
        m_pages.push_back(texture);
    }
    if (!initWithTexture(m_pages[0], kDefaultCapacity)) return false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_width = width;
    m_text = text ? text : "";
    layOut();
    return true;
}

void CCLabelBMFont::setString(const char* text) {
    std::string next = text ? text : "";
    if (next == m_text) return;
    m_text = next;
    layOut();
}

void CCLabelBMFont::layOut() {
    removeAllChildrenWithCleanup(true);
    CCBMFontLayout layout(m_font, m_text, m_width);
    for (const CCBMFontLayout::Quad& quad : layout.getQuads()) {
        const CCBMFontGlyph& g = *quad.glyph;
        CCSprite* glyph =
            CCSprite::createWithTexture(m_pages[g.page], CCRect(g.x, g.y, g.width, g.height));
        if (!glyph) continue;
        glyph->setPosition(CCPoint(quad.x + g.width / 2.0f, quad.y + g.height / 2.0f));
        addChild(glyph);
    }
    setContentSize(CCSize(layout.getWidth(), layout.getHeight()));
    tintGlyphs();
}

void CCLabelBMFont::displayedColorOrOpacityChanged() {
    tintGlyphs();
}

void CCLabelBMFont::tintGlyphs() {
    CCObject* object = nullptr;
    CCARRAY_FOREACH(getChildren(), object) {
        CCSprite* glyph = static_cast<CCSprite*>(object);
        glyph->setColor(getDisplayedColor());
        glyph->setOpacity(getDisplayedOpacity());
    }
}

}  // namespace cocos2d

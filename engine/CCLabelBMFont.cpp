/*
 * Builds a bitmap-font label as a batch node whose children are one sprite per laid-out glyph.
 * initWithString looks up the font configuration and loads every page texture; layOut rebuilds the
 * children from CCBMFontLayout whenever the text changes, and tintGlyphs pushes the displayed
 * colour and opacity onto each child. With no font the label keeps its text but has no children
 * and zero size.
 */
#include "CCLabelBMFont.h"

#include "CCArray.h"
#include "CCBMFontConfiguration.h"
#include "CCBMFontLayout.h"
#include "CCSprite.h"
#include "CCTextureCache.h"

namespace cocos2d {

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile) {
    // A width of 0 is not positive, so lines break only at newlines.
    return create(text, fntFile, 0);
}

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile, float width) {
    return ccCreateAutoreleased<CCLabelBMFont>(
        [=](CCLabelBMFont* label) { return label->initWithString(text, fntFile, width); });
}

bool CCLabelBMFont::initWithString(const char* text, const char* fntFile, float width) {
    m_width = width;
    // A null text is stored as an empty string, so getString never returns null.
    m_text = text ? text : "";
    m_font = CCBMFontConfiguration::configurationForFile(fntFile);
    m_pages.clear();
    if (m_font) {
        for (const std::string& page : m_font->getPages()) {
            CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(page.c_str());
            if (!texture) {
                // A single missing page drops the whole font, so the label shows no glyphs at all
                // rather than only some.
                m_font = nullptr;
                m_pages.clear();
                break;
            }
            m_pages.push_back(texture);
        }
    }
    // Screens are built without checks, so a font that cannot be read leaves
    // an empty label (the reader has named the file) rather than none at all.
    if (!initWithTexture(m_pages.empty() ? nullptr : m_pages[0], kDefaultCapacity)) return false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    layOut();
    return true;
}

void CCLabelBMFont::setString(const char* text) {
    std::string next = text ? text : "";
    // Setting the same text again does no layout work.
    if (next == m_text) return;
    m_text = next;
    layOut();
}

void CCLabelBMFont::layOut() {
    // Every old glyph sprite is discarded before the new ones are built.
    removeAllChildrenWithCleanup(true);
    if (!m_font) {
        setContentSize(CCSize(0, 0));
        return;
    }
    CCBMFontLayout layout(m_font, m_text, m_width);
    for (const CCBMFontLayout::Quad& quad : layout.getQuads()) {
        const CCBMFontGlyph& g = *quad.glyph;
        CCSprite* glyph =
            CCSprite::createWithTexture(m_pages[g.page], CCRect(g.x, g.y, g.width, g.height));
        if (!glyph) continue;
        // The quad gives the glyph's corner and the sprite is placed at its centre: a quad at (10,
        // 0) with an 8 by 12 glyph lands at (14, 6).
        glyph->setPosition(CCPoint(quad.x + g.width / 2.0f, quad.y + g.height / 2.0f));
        addChild(glyph);
    }
    // The size comes from the layout, not from the glyph sprites, so blanks at line ends still
    // count.
    setContentSize(CCSize(layout.getWidth(), layout.getHeight()));
    tintGlyphs();
}

void CCLabelBMFont::displayedColorOrOpacityChanged() {
    tintGlyphs();
}

void CCLabelBMFont::tintGlyphs() {
    CCObject* object = nullptr;
    CCARRAY_FOREACH(getChildren(), object) {
        // The static cast relies on every child being a glyph sprite, and layOut adds nothing
        // else.
        CCSprite* glyph = static_cast<CCSprite*>(object);
        glyph->setColor(getDisplayedColor());
        glyph->setOpacity(getDisplayedOpacity());
    }
}

}  // namespace cocos2d

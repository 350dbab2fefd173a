// The race scene's coin sprites, with their pick-up, and its three legend
// labels, which show queued texts one after another.
#include <string>
#include <vector>

#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "PhysicsScale.h"
#include "ZTKCore.h"
#include "ZTKWorldScene.h"

using namespace cocos2d;

namespace {

// A legend stays still for the run's first frames, then fades as it grows.
const int kLegendStillFrames = 90;
const int kLegendFrames = 180;
const double kLegendGrowthPerFrame = 0.0005;
const GLubyte kLegendOpacityAfterReset = 254;
const float kLegendScale = 0.5f;

CCRect CoinPicture(int value) {
    ZTKCore* core = g_ZTKCore;
    switch (value) {
        case 50:
            return core->GetMonets50Rect();
        case 75:
            return core->GetMonets75Rect();
        case 100:
            return core->GetMonets100Rect();
        case 250:
            return core->GetMonets250Rect();
        default:
            return core->GetMonets25Rect();
    }
}

// The sound a legend plays as it is shown, by its text; most play none.
int LegendSound(const std::string& text) {
    const std::string title = text.substr(0, text.find('\n'));
    if (title == "FLIP") return ZTKSoundFlip;
    if (title == "BACK_FLIP") return ZTKSoundBackFlip;
    if (text == "AIR_TIME\n+75_COINS" || text == "BIG_AIR_TIME\n+150_COINS")
        return ZTKSoundAirTimes;
    return 0;
}

}  // namespace

void ZTKWorldScene::MoneyControl(float cameraX) {
    ZTKCore* core = g_ZTKCore;
    for (unsigned int i = 0; i < kCoinSlots; ++i) {
        CCSprite*& sprite = m_coinSprites[i];
        // A dropped sprite leaves the sheet, which so holds only live coins.
        auto drop = [&]() {
            sprite->setVisible(false);
            m_coinSheet->removeChild(sprite, true);
            sprite = nullptr;
        };
        if (!core->GetMonetIsActive(i)) {
            if (sprite) drop();
            continue;
        }
        const CCRect picture = CoinPicture(core->GetMonetNominal(i));
        const float y = core->GetMonetY(i) * kPixelsPerMetre;
        if (!sprite) {
            // Its pick-up is first tested in the next frame.
            sprite = CCSprite::create();
            sprite->initWithTexture(m_coinSheet->getTexture(), picture);
            m_coinSheet->addChild(sprite, 0);
            sprite->setVisible(true);
        } else if (core->GetMonetAndCarContact(i)) {
            drop();
            core->PlaySound(ZTKSoundMonet);
            ShowBalance();
            continue;
        } else if (!sprite->getTextureRect().equals(picture)) {
            // Laid anew within one frame: the coin may have another value.
            sprite->setTextureRect(picture);
        }
        sprite->setPosition(ccp(MetresToScreenX(core->GetMonetX(i), cameraX), y));
    }
}

void ZTKWorldScene::LegendMonitor(CCLabelBMFont* label, int& timer,
                                  std::vector<std::string>& queue) {
    if (timer == 0 && !queue.empty()) {
        const std::string text = queue.front();
        label->setString(text.c_str());
        label->setVisible(true);
        timer = 1;
        queue.erase(queue.begin());
        if (const int sound = LegendSound(text)) g_ZTKCore->PlaySound(static_cast<ZTKSound>(sound));
    }
    if (timer >= 1 && timer < kLegendFrames) {
        if (m_frameCount > kLegendStillFrames) {
            label->setOpacity(static_cast<GLubyte>(label->getOpacity() - 1));
            label->setScale(static_cast<float>(label->getScale() + kLegendGrowthPerFrame));
            ++timer;
        }
    } else if (timer == kLegendFrames) {
        label->setVisible(false);
        label->setOpacity(kLegendOpacityAfterReset);
        label->setScale(kLegendScale);
        timer = 0;
    }
}

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "BoxKinds.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "ZTKCore.h"

using namespace cocos2d;

namespace {

using box_test::Build;
using box_test::MessageBoxTest;

// The four corners of an element in the box's coordinates.
using Quad = std::array<CCPoint, 4>;

Quad Corners(const CCRect& rect, const CCAffineTransform& toBox) {
    const float x0 = rect.getMinX(), y0 = rect.getMinY(), x1 = rect.getMaxX(), y1 = rect.getMaxY();
    return {CCPointApplyAffineTransform(CCPoint(x0, y0), toBox),
            CCPointApplyAffineTransform(CCPoint(x1, y0), toBox),
            CCPointApplyAffineTransform(CCPoint(x1, y1), toBox),
            CCPointApplyAffineTransform(CCPoint(x0, y1), toBox)};
}

// What a label draws: the union of its glyphs' pictures (outline and shadow
// included), not its line box, which holds room above and below the letters.
CCRect InkOf(CCLabelBMFont* label) {
    const std::vector<CCNode*> glyphs = box_test::Children(label);
    if (glyphs.empty()) return CCRect();
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (CCNode* glyph : glyphs) {
        const CCRect g = glyph->boundingBox();
        x0 = std::min(x0, g.getMinX());
        y0 = std::min(y0, g.getMinY());
        x1 = std::max(x1, g.getMaxX());
        y1 = std::max(y1, g.getMaxY());
    }
    return CCRect(x0, y0, x1 - x0, y1 - y0);
}

struct Element {
    std::string name;
    Quad quad;
};

// Every child of a built box with the area it covers: a label its ink, a
// button its whole picture cell.
std::vector<Element> ElementsOf(ZTKMessageBox* box) {
    std::vector<Element> elements;
    for (CCNode* child : box_test::Children(box)) {
        if (CCLabelBMFont* label = dynamic_cast<CCLabelBMFont*>(child)) {
            elements.push_back({std::string("label ") + label->getString(),
                                Corners(InkOf(label), label->nodeToParentTransform())});
        } else if (CCMenuItemSprite* item = box_test::ButtonOf(child)) {
            const CCSize size = item->getContentSize();
            std::ostringstream name;
            name << "button at " << item->getPositionX() << ", " << item->getPositionY();
            elements.push_back(
                {name.str(), Corners(CCRect(0, 0, size.width, size.height),
                                     CCAffineTransformConcat(item->nodeToParentTransform(),
                                                             child->nodeToParentTransform()))});
        } else {
            ADD_FAILURE() << "a child that is neither label nor button";
        }
    }
    return elements;
}

// The box picture's panel: its fully opaque pixels (the surround is dimmed
// and see-through, the panel's rim blends into it).
class Panel {
  public:
    explicit Panel(const char* picture) {
        const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(picture);
        EXPECT_TRUE(m_image.initWithImageFile(path.c_str())) << picture;
    }
    // A point of the box's coordinates, whose origin is the picture's lower left.
    bool Contains(const CCPoint& p) const {
        const int x = static_cast<int>(std::floor(p.x));
        const int row = m_image.getHeight() - 1 - static_cast<int>(std::floor(p.y));
        if (x < 0 || row < 0 || x >= m_image.getWidth() || row >= m_image.getHeight()) return false;
        return m_image.getData()[(static_cast<size_t>(row) * m_image.getWidth() + x) * 4 + 3] ==
               255;
    }

  private:
    CCImage m_image;
};

// The span of a quad's shadow on an axis.
std::pair<float, float> Span(const Quad& q, const CCPoint& axis) {
    float low = INFINITY, high = -INFINITY;
    for (const CCPoint& p : q) {
        const float along = p.x * axis.x + p.y * axis.y;
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return {low, high};
}

// Two convex quads overlap unless an edge of one separates them.
bool Overlap(const Quad& a, const Quad& b) {
    for (const Quad* q : {&a, &b}) {
        for (size_t i = 0; i < 4; ++i) {
            const CCPoint edge = (*q)[(i + 1) % 4] - (*q)[i];
            const CCPoint axis(-edge.y, edge.x);
            const auto [lowA, highA] = Span(a, axis);
            const auto [lowB, highB] = Span(b, axis);
            if (highA <= lowB || highB <= lowA) return false;
        }
    }
    return true;
}

struct Layout {
    std::string name;
    const char* picture;
    Build build;
};

// Every box as the game can show it: each kind, the buy box with each other
// text of the garage at its longest price, the fully-upgraded box with each of
// its texts, and the end of a run with the largest numbers a player reaches.
std::vector<Layout> EveryLayout() {
    const char* small = "img/message_box_1.png";
    const char* large = "img/message_box_2.png";
    std::vector<Layout> layouts;
    for (const box_test::BoxKind& kind : box_test::AllKinds()) {
        const bool isLarge = kind.name == "pause" || kind.name.rfind("game_over", 0) == 0;
        layouts.push_back({kind.name, isLarge ? large : small, kind.build});
    }
    const std::pair<const char*, const char*> buys[] = {
        {"BUY_NEW_CAR", "YOUR_NEW_CAR: GHOST_RIDER COST:_75000_COINS"},
        {"OPEN_WORLD", "NEW_WORLD: INDUSTRIAL COST:_350000_COINS"},
        {"Upgrade_AWD?",
         "UPGRADE_ALL_WHEEL_DRIVE_SYSTEM FOR_BETTER_HANDLING_OF_THE_VEHICLE ON_THE_HILLS. "
         "COST:_40500_COINS"},
        {"UPGRADE_TIRES?",
         "UPGRADE_TIRES_FOR_BETTER_TRACTION WITH_THE_GROUND_AND_DELIVERY_OF_THE_VEHICLE. "
         "COST:_40500_COINS"},
        {"UPGRADE_SUSPENSION?",
         "UPGRADE_SUSPENSION_TO_IMPROVE_SHOCK_ABSORPTION "
         "AND_STABILITY_OF_VEHICLE_AT_HIGHER_SPEEDS. "
         "COST:_40500_COINS"},
    };
    for (const auto& [title, text] : buys) {
        layouts.push_back(
            {std::string("buy ") + title, small,
             [title = title, text = text](ZTKMessageBox* b) { b->ShowBuyApprove(text, title); }});
    }
    for (const char* text : {"AWD_SYSTEM_IS_FULLY_UPGRADED", "ENGINE_SYSTEM_IS_FULLY_UPGRADED",
                             "SUSPENSION_SYSTEM_IS_FULLY_UPGRADED", "TIRES_ARE_FULLY_UPGRADED"}) {
        layouts.push_back({std::string("max level ") + text, small,
                           [text](ZTKMessageBox* b) { b->MessageBoxMaxLevel(text); }});
    }
    for (int kind = 1; kind <= 4; ++kind) {
        layouts.push_back({"game over, a record run, kind " + std::to_string(kind), large,
                           [kind](ZTKMessageBox* b) {
                               g_ZTKCore->SetCurrentDistance(6644);
                               g_ZTKCore->AddMoney(999999);
                               for (int i = 0; i < 99; ++i) g_ZTKCore->Add100000CoinsForTest();
                               g_ZTKCore->AddAirTimes(999);
                               g_ZTKCore->AddFlips(999);
                               g_ZTKCore->AddBackFlips(999);
                               g_ZTKCore->AddNeckFlips(999);
                               b->MessageBoxGameOver(static_cast<ZTK_GAME_OVER_TYPE>(kind));
                           }});
    }
    return layouts;
}

TEST_F(MessageBoxTest, EveryLabelAndButtonLiesInsideThePanelAndNoneOverlapsAnother) {
    for (const Layout& layout : EveryLayout()) {
        SCOPED_TRACE(layout.name);
        FreshHub();
        const Panel panel(layout.picture);
        ZTKMessageBox* box = Open(layout.build);
        const std::vector<Element> elements = ElementsOf(box);
        for (const Element& e : elements) {
            for (const CCPoint& corner : e.quad) {
                EXPECT_TRUE(panel.Contains(corner))
                    << e.name << ": corner " << corner.x << ", " << corner.y;
            }
        }
        for (size_t i = 0; i < elements.size(); ++i) {
            for (size_t j = i + 1; j < elements.size(); ++j) {
                EXPECT_FALSE(Overlap(elements[i].quad, elements[j].quad))
                    << elements[i].name << " and " << elements[j].name;
            }
        }
        m_owner->removeChild(box, true);
    }
}

}  // namespace

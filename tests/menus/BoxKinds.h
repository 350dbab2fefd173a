#pragma once

#include <string>
#include <vector>

#include "MessageBoxTest.h"

namespace box_test {

// What one child of a built box must be: a label (its font's page picture,
// text and tint) or a button in a menu of its own (its picture, cells and
// the result it reports, 0 for none).
struct Expected {
    bool button;
    const char* picture;
    std::string text;
    cocos2d::CCRect normal;
    cocos2d::CCRect pressed;
    cocos2d::CCPoint position;
    float rotation;
    float scale;
    bool tinted;
    int result;
};

// A kind of box as a player meets it: how the owner builds it, after setting
// up the hub, and its children in order.
struct BoxKind {
    std::string name;
    Build build;
    std::vector<Expected> children;
};

// The seven kinds, the end-of-run box for each of its kinds and two outside
// them, with the garage's texts.
std::vector<BoxKind> AllKinds();

}  // namespace box_test

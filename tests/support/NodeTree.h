#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "CCArray.h"
#include "CCNode.h"

namespace ztk_test {

inline std::vector<cocos2d::CCNode*> Children(cocos2d::CCNode* parent) {
    std::vector<cocos2d::CCNode*> nodes;
    cocos2d::CCArray* children = parent->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        nodes.push_back(static_cast<cocos2d::CCNode*>(children->objectAtIndex(i)));
    }
    return nodes;
}

// Children in drawing order: by z, equal z in the order they were added.
inline std::vector<cocos2d::CCNode*> DrawOrder(
    std::vector<std::pair<cocos2d::CCNode*, int>> added) {
    std::stable_sort(added.begin(), added.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<cocos2d::CCNode*> nodes;
    for (const auto& entry : added) nodes.push_back(entry.first);
    return nodes;
}

// The parent holds exactly these children, added in this order with these z
// orders; the parent must have been drawn once, which sorts them.
inline void ExpectChildrenInOrder(cocos2d::CCNode* parent,
                                  const std::vector<std::pair<cocos2d::CCNode*, int>>& added) {
    ASSERT_EQ(DrawOrder(added), Children(parent));
    for (const auto& entry : added) EXPECT_EQ(entry.second, entry.first->getZOrder());
}

}  // namespace ztk_test

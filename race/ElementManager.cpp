/*
 * Keeps one decoration sprite scrolling. The first DoStep puts the sprite at startX, shows it and
 * stores the driving value. Each later step moves it left by the change in that value divided by
 * the divisor. When it leaves [minX, startX], it goes back to startX, and PlaceOnGround takes its
 * new y from the height table. The table is read at the shared offset plus x, using the lowest
 * height within kGroundWindow columns.
 */
#include "ElementManager.h"

#include <algorithm>

#include "CCSprite.h"

using cocos2d::CCSprite;

namespace {
// Trees stand on the lowest ground within this many columns either side.
const int kGroundWindow = 20;
}  // namespace

ElementManager::ElementManager(float minX, float startX, float divisor, CCSprite** sprite,
                               float yOffset, const std::vector<int>* heights, int* heightOffset)
    : m_minX(minX),
      m_startX(startX),
      m_lastValue(0),
      m_x(0),
      m_divisor(divisor),
      m_sprite(*sprite),
      m_firstStep(true),
      m_yOffset(yOffset),
      m_heights(heights),
      m_heightCount(heights ? static_cast<float>(heights->size()) : 0.0f),
      m_heightOffset(heightOffset) {}

ElementManager::~ElementManager() {}

void ElementManager::DoStep(float value) {
    if (m_firstStep) {
        m_x = m_startX;
        m_sprite->setPositionX(m_startX);
        m_sprite->setVisible(true);
        m_lastValue = value;
        m_firstStep = false;
        PlaceOnGround();
        return;
    }
    // Example: the value goes from 100 to 130 with a divisor of 3, so the sprite moves 10 left.
    m_x -= (value - m_lastValue) / m_divisor;
    if (m_x > m_startX || m_x < m_minX) {
        m_x = m_startX;
        PlaceOnGround();
    }
    m_sprite->setPositionX(m_x);
    m_lastValue = value;
}

void ElementManager::PlaceOnGround() {
    if (!m_heights || !m_heightOffset) return;
    float i = static_cast<float>(*m_heightOffset) + m_x;
    // An index outside the table leaves the y as it was.
    if (i < 0 || i >= m_heightCount) return;
    const std::vector<int>& table = *m_heights;
    int k = static_cast<int>(i);
    int h = table[k];
    // Before column 20, only the height of the single column is used.
    if (k >= kGroundWindow) {
        int end = std::min(k + kGroundWindow, static_cast<int>(table.size()));
        h = *std::min_element(table.begin() + (k - kGroundWindow), table.begin() + end);
    }
    double y = static_cast<double>(h) + m_sprite->boundingBox().size.height / 2.0 + m_yOffset;
    m_sprite->setPositionY(static_cast<float>(y));
}

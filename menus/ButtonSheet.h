#pragma once

#include "CCGeometry.h"

// The button sheet shared by the garage and the message boxes. A button
// picture is 292 by 81; its normal picture lies at x 0 of its row, its
// pressed picture, which is also its disabled one, at x 292.
namespace ButtonSheet {

const char* const kFile = "img/btns.png";
const float kWidth = 292;
const float kHeight = 81;

// Rows (y) of the garage's buttons and of the boxes'; the buy row is also
// the buy box's approve button.
const float kRowMore = 0;
const float kRowGetCoins = 81;
const float kRowBackToWorlds = 162;
const float kRowPlay = 243;
const float kRowBackToCars = 324;
const float kRowNext = 405;
const float kRowBuy = 486;
const float kRowResume = 567;
const float kRowRestart = 648;
const float kRowMainMenu = 729;

inline cocos2d::CCRect Normal(float row) {
    return cocos2d::CCRect(0, row, kWidth, kHeight);
}
inline cocos2d::CCRect Pressed(float row) {
    return cocos2d::CCRect(kWidth, row, kWidth, kHeight);
}

}  // namespace ButtonSheet

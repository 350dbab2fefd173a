#pragma once

#include "CCGeometry.h"
#include "ZTKTypes.h"

// Fixed values of the garage's layout and what its centre shows, shared by
// its files.
namespace GarageLayout {

const char* const kGreyFont = "font/Cartoon_ad_grey_42.fnt";
const char* const kYellowFont = "font/Cartoon_ad_yellow_42.fnt";
const char* const kBalanceFont = "font/Cartoon_d_30.fnt";
// The engine's line widths of the labels; no garage text has a blank, so
// none wraps.
const float kLabelWidth = 42;
const float kBalanceWidth = 30;

// Z orders on the layer; a button's is that of its menu.
const int kZBackground = 0;
const int kZControls = 1;
const int kZCentrePicture = 10;
const int kZWorldLabel = 11;
const int kZFrame = 20;
const int kZLabels = 30;
const int kZLoader = 1000;

// The first garage of the process lies under its loading picture this long
// (seconds of frame time).
const float kSplashSeconds = 2.0f;

const char* const kFrameFile = "img/center_obj_frames.png";

// The frame around the centre picture: open, or locked.
inline cocos2d::CCRect FrameRect(bool open) {
    return cocos2d::CCRect(0, open ? 0 : 328, 530, 328);
}

// The two switches show their state; the music sheet has its cells the
// other way round.
inline cocos2d::CCRect SoundToggleRect(bool on) {
    return cocos2d::CCRect(on ? 50 : 0, 0, 50, 40);
}
inline cocos2d::CCRect MusicToggleRect(bool on) {
    return cocos2d::CCRect(on ? 0 : 62, 0, 62, 40);
}

// What the centre of the car or world screen shows for one car or world.
struct CentreRow {
    const char* name;
    bool leftArrow;
    bool rightArrow;
    const char* openPicture;
    const char* closedPicture;
};

// Car 3 has no row: the arrows skip it.
inline CentreRow CarRow(int car) {
    switch (car) {
        case ZTKCarArmored:
            return {"ARMORED", true, true, "img/armored_open.png", "img/armored_closed.png"};
        case ZTKCarGhostRider:
            return {"GHOST_RIDER", true, false, "img/ghost_rider_open.png",
                    "img/ghost_rider_closed.png"};
        default:
            return {"JEEP", false, true, "img/jeep_open.png", "img/jeep_open.png"};
    }
}

inline CentreRow WorldRow(int world) {
    switch (world) {
        case ZTKWorldIce:
            return {"ICE", true, true, "img/ice_world_mini_open.png",
                    "img/ice_world_mini_closed.png"};
        case ZTKWorldDesert:
            return {"DESERT", true, true, "img/desert_world_mini_open.png",
                    "img/desert_world_mini_closed.png"};
        case ZTKWorldIndustrial:
            return {"INDUSTRIAL", true, false, "img/industrial_world_mini_open.png",
                    "img/industrial_world_mini_closed.png"};
        default:
            return {"GREEN", false, true, "img/green_world_mini_open.png",
                    "img/green_world_mini_open.png"};
    }
}

}  // namespace GarageLayout

#pragma once

#include <cstring>

#include "CCGeometry.h"

// The car's bodies are sized from its pictures. Where a picture cannot be
// loaded, its part takes the size of the picture the game ships instead, so
// that the run drives with the part unseen rather than with a body sized from
// a stand-in.

struct CarPartPicture {
    const char* file;
    float width;
    float height;
};

// Every picture the hub names for a car part, with the size of ours.
inline constexpr CarPartPicture kCarPartPictures[] = {
    {"img/car1_car.png", 200, 100},      {"img/car2_car.png", 220, 80},
    {"img/car3_car.png", 200, 100},      {"img/car4_car.png", 220, 80},
    {"img/car1_wheel_1.png", 72, 72},    {"img/car2_wheel_1.png", 84, 84},
    {"img/car3_wheel_1.png", 72, 72},    {"img/car4_wheel_1.png", 80, 80},
    {"img/car4_wheel_2.png", 84, 84},    {"img/car1_man_1_body.png", 40, 50},
    {"img/car1_man_1_head.png", 36, 36},
};

// (0, 0) for a name that is none of them.
inline cocos2d::CCSize CarPartPictureSize(const char* file) {
    for (const CarPartPicture& picture : kCarPartPictures) {
        if (std::strcmp(picture.file, file) == 0) return {picture.width, picture.height};
    }
    return {0, 0};
}

// The sizes the car's bodies fall back on, against the pictures the game ships.

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "CCImage.h"
#include "CarPartPictures.h"
#include "SaveFile.h"
#include "ZTKCore.h"

namespace {

// The staged copy of the committed resources, next to the test executables.
const std::string kResources = "app/native/Resources/";

class CarPartPicturesTest : public SaveFolderTest {};

TEST_F(CarPartPicturesTest, EachSizeIsThatOfTheShippedPicture) {
    for (const CarPartPicture& picture : kCarPartPictures) {
        cocos2d::CCImage image;
        ASSERT_TRUE(image.initWithImageFile((kResources + picture.file).c_str()))
            << picture.file << ": " << image.failureReason();
        EXPECT_EQ(picture.width, image.getWidth()) << picture.file;
        EXPECT_EQ(picture.height, image.getHeight()) << picture.file;
    }
}

// Car numbers without pictures get the empty name, which has no size.
TEST_F(CarPartPicturesTest, EveryCarPartPictureTheHubNamesHasASize) {
    WriteSave(SaveBytes(FreshSaveValues()));
    ZTKCore hub;
    std::set<std::string> named;
    for (int car : {ZTKCarJeep, ZTKCarArmored, ZTKCarSafari, ZTKCarGhostRider}) {
        hub.SetNumberOfCar(car);
        for (const char* file :
             {hub.GetFileNameCarBody(), hub.GetFileNameWheelFront(), hub.GetFileNameWheelBack(),
              hub.GetFileNameManBody(), hub.GetFileNameManHead()}) {
            named.insert(file);
            const cocos2d::CCSize size = CarPartPictureSize(file);
            EXPECT_GT(size.width, 0) << file;
            EXPECT_GT(size.height, 0) << file;
        }
    }
    EXPECT_EQ(std::size(kCarPartPictures), named.size()) << "the table holds nothing else";
    hub.SetNumberOfCar(5);
    EXPECT_EQ(cocos2d::CCSize(0, 0), CarPartPictureSize(hub.GetFileNameCarBody()));
}

}  // namespace

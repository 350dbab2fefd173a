// Runs whose car pictures are damaged among the resources: the car is built
// as from the pictures the game ships and is driven through the real loop.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "RaceSceneTest.h"
#include "TextLines.h"

namespace {

using race_test::kGasPoint;
using race_test::kPauseButton;
using ztk_test::EngineHarness;

class DamagedCarPictureRunTest : public race_test::RaceSceneTest {};

// Points the resource root at a copy of the staged resources in which the
// pictures hold bytes no decoder takes.
void DamagePictures(const std::vector<std::string>& files) {
    ASSERT_TRUE(EngineHarness::useResourcesWithout({}));
    for (const std::string& file : files) {
        const std::string path =
            cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(file.c_str());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "\x89PNG garbage, cut short";
    }
}

bool IsFinite(const b2Vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The car's bodies are the world's only dynamic ones.
float CarMass() {
    float mass = 0;
    for (b2Body* body = g_ZTKCore->GetWorld()->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody) mass += body->GetMass();
    return mass;
}

TEST_F(DamagedCarPictureRunTest, TheCarKeepsItsBodyDrivesUnseenAndThePictureIsNamedOnce) {
    Start();
    const float shippedMass = CarMass();

    DamagePictures({"img/car1_car.png"});
    testing::internal::CaptureStderr();
    Start();
    const float startX = car()->GetBodyPos().x;
    EXPECT_FLOAT_EQ(shippedMass, CarMass()) << "the bodies of the pictures the game ships";

    EngineHarness::touchBegin(0, kGasPoint);
    for (int frame = 0; frame < 300; ++frame) {
        EngineHarness::stepFrame();
        ASSERT_TRUE(IsFinite(car()->GetBodyPos())) << "frame " << frame;
        ASSERT_TRUE(IsFinite(car()->GetFrontWheelPos())) << "frame " << frame;
        ASSERT_TRUE(IsFinite(car()->GetBackWheelPos())) << "frame " << frame;
        ASSERT_TRUE(IsFinite(car()->GetHeadOfDriverPos())) << "frame " << frame;
        ASSERT_LT(std::fabs(m_scene->m_carBody->getRotation()), 360) << "frame " << frame;
    }
    EngineHarness::touchEnd(0, kGasPoint);
    EXPECT_GT((car()->GetBodyPos().x - startX) * kPixelsPerMetre, 500)
        << "five seconds of gas drive the car forward";
    EXPECT_EQ(1.0f, m_scene->m_carBody->getTexture()->getContentSize().width)
        << "the body is drawn from the blank stand-in";

    EngineHarness::tap(kPauseButton);
    EngineHarness::stepFrame();
    EXPECT_TRUE(BoxShows("PAUSE")) << "the run still answers its buttons";

    const std::vector<std::string> lines = LinesOf(testing::internal::GetCapturedStderr());
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("img/car1_car.png")) << lines[0];
}

// The sizes the hub builds the car from.
std::vector<float> CarSizes(ZTKWorldScene* s) {
    return {s->GetCarBodyW(), s->GetCarBodyH(), s->GetFrontWheelW(), s->GetBackWheelW(),
            s->GetManBodyW(), s->GetManBodyH(), s->GetManHeadW(),    s->GetManHeadH()};
}

// The car with a back wheel of its own: every part picture differs.
TEST_F(DamagedCarPictureRunTest, EveryDamagedCarPartHasTheSizeOfTheShippedPicture) {
    const std::vector<float> shipped = CarSizes(race_run::EnterRun(ZTKCarGhostRider));
    Start(ZTKCarGhostRider);
    const float shippedMass = CarMass();

    ZTKCore* core = g_ZTKCore;
    testing::internal::CaptureStderr();
    DamagePictures({core->GetFileNameCarBody(), core->GetFileNameWheelFront(),
                    core->GetFileNameWheelBack(), core->GetFileNameManBody(),
                    core->GetFileNameManHead()});
    EXPECT_EQ(shipped, CarSizes(race_run::EnterRun(ZTKCarGhostRider)));
    Start(ZTKCarGhostRider);
    testing::internal::GetCapturedStderr();
    EXPECT_FLOAT_EQ(shippedMass, CarMass());
    Frames(120);
    EXPECT_TRUE(car()->IsGroundAndWheelContact()) << "it settles on its wheels";
}

}  // namespace

#include <unistd.h>

#include <cstdio>

#include "EngineHarness.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

class FrameMemoryTest : public ztk_test::LayerTest {};

// GCC tells of AddressSanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define ZTK_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZTK_ADDRESS_SANITIZER
#endif
#endif

// Headless drawing must not pile up: every frame's commands reach the driver
// and are let go, however many frames run.
TEST_F(FrameMemoryTest, ResidentSizeStaysFlatOverThousandsOfDrawnFrames) {
#ifdef ZTK_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
#endif
    CCTexture2D* texture = EngineHarness::solidTexture(64, 64, ccc4(200, 80, 40, 255));
    for (int i = 0; i < 50; ++i) {
        CCSprite* sprite = CCSprite::createWithTexture(texture);
        sprite->setPosition(ccp(20 * i, 12 * i));
        m_layer->addChild(sprite);
    }
    EngineHarness::stepFrames(100);
    const double early = ResidentMegabytes();
    ASSERT_GT(early, 0);
    EngineHarness::stepFrames(2000);
    EXPECT_LT(ResidentMegabytes(), early + 10) << "after the first 100 frames: " << early << " MB";
}

}  // namespace

#include <cstdlib>

#include "AppDelegate.h"

using namespace cocos2d;

int main(int, char**) {
    AppDelegate app;
    float width = 1024;
    float height = 600;
    const char* widthText = std::getenv("WIDTH");
    const char* heightText = std::getenv("HEIGHT");
    if (widthText && heightText) {
        width = static_cast<float>(std::atoi(widthText));
        height = static_cast<float>(std::atoi(heightText));
    }
    CCApplication::sharedApplication()->setResourceRootPath("app/native/Resources/");
    CCEGLView::sharedOpenGLView()->setFrameSize(width, height);
    return CCApplication::sharedApplication()->run();
}

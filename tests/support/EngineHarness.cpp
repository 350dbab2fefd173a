/*
 * Starts the cocos2d engine once per process in a headless window and gives tests ways to step
 * frames, send touches, read back pixels, and build textures, files and scenes. start sets the SDL
 * drivers and a fresh temporary XDG_DATA_HOME before creating the window, so every other helper
 * relies on start having run and succeeded. Touch and pixel helpers turn design coordinates into
 * frame coordinates through the shared view, and the readback helpers flip rows because GL counts
 * from the bottom. The data folder is removed at exit, but only by the process that made it.
 */
#include "EngineHarness.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace ztk_test {

using namespace cocos2d;

namespace {

// A function-local static is built at its first call. useFreshDataHome makes that call before it
// registers removeDataHome with atexit, so the string is destroyed only after that handler has
// read it.
std::string& dataHomeFolder() {
    static std::string folder;
    return folder;
}

// The process that made the data folder. It stays 0 until useFreshDataHome succeeds, and then
// removeDataHome removes nothing.
pid_t g_dataHomeOwner = 0;

void removeDataHome() {
    // A forked death-test child shares the folder with its parent, which may
    // still be using it.
    if (getpid() != g_dataHomeOwner) return;
    // The error_code overload puts a failure into ignored instead of throwing while the process
    // exits.
    std::error_code ignored;
    std::filesystem::remove_all(dataHomeFolder(), ignored);
}

void useFreshDataHome() {
    // mkdtemp replaces the six X's in place and creates the folder, so the template must be a
    // writable array. On failure nothing is set: XDG_DATA_HOME keeps its inherited value and
    // dataHome() stays empty.
    char folder[] = "/tmp/ztk-test-data-XXXXXX";
    if (!mkdtemp(folder)) return;
    dataHomeFolder() = folder;
    // Overwrite flag 1 replaces any inherited XDG_DATA_HOME, so the engine writes its data into
    // the new folder.
    setenv("XDG_DATA_HOME", folder, 1);
    g_dataHomeOwner = getpid();
    std::atexit(removeDataHome);
}

CCPoint framePoint(const CCPoint& designPoint) {
    return CCEGLView::sharedOpenGLView()->designToFrame(designPoint);
}

}  // namespace

bool EngineHarness::start(float frameWidth, float frameHeight, float designWidth,
                          float designHeight) {
    // These statics make only the first call do any work, and later calls return its result
    // whatever sizes they pass. A second call asking for 800 by 480 still gets the first window.
    static bool started = false;
    static bool ready = false;
    if (started) return ready;
    started = true;
    // Overwrite flag 0 keeps a driver already chosen in the environment. Both are set before
    // createWindow starts SDL video.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    useFreshDataHome();
    CCFileUtils::sharedFileUtils()->setResourceRootPath("app/native/Resources/");
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(frameWidth, frameHeight);
    ready = view->createWindow();
    CCDirector::sharedDirector()->setOpenGLView(view);
    // The no-border policy scales the design size to cover the frame. With the default equal frame
    // and design sizes, one design unit is one pixel.
    view->setDesignResolutionSize(designWidth, designHeight, kResolutionNoBorder);
    return ready;
}

const std::string& EngineHarness::dataHome() {
    return dataHomeFolder();
}

void EngineHarness::stepFrame() {
    // Each step advances by exactly kFrameDt, whatever the wall-clock time, so sixty steps make
    // one simulated second.
    CCDirector::sharedDirector()->mainLoopWithDelta(kFrameDt);
}

void EngineHarness::stepFrames(int count) {
    for (int i = 0; i < count; ++i) stepFrame();
}

void EngineHarness::touchBegin(int id, const CCPoint& designPoint) {
    CCPoint p = framePoint(designPoint);
    // The view takes parallel arrays of ids and coordinates with a count. A count of 1 and the
    // addresses of single values send one touch.
    CCEGLView::sharedOpenGLView()->handleTouchesBegin(1, &id, &p.x, &p.y);
}

void EngineHarness::touchMove(int id, const CCPoint& designPoint) {
    CCPoint p = framePoint(designPoint);
    CCEGLView::sharedOpenGLView()->handleTouchesMove(1, &id, &p.x, &p.y);
}

void EngineHarness::touchEnd(int id, const CCPoint& designPoint) {
    CCPoint p = framePoint(designPoint);
    CCEGLView::sharedOpenGLView()->handleTouchesEnd(1, &id, &p.x, &p.y);
}

void EngineHarness::touchCancel(int id, const CCPoint& designPoint) {
    CCPoint p = framePoint(designPoint);
    CCEGLView::sharedOpenGLView()->handleTouchesCancel(1, &id, &p.x, &p.y);
}

void EngineHarness::tap(const CCPoint& designPoint, int id) {
    touchBegin(id, designPoint);
    touchEnd(id, designPoint);
}

ccColor4B EngineHarness::pixelAt(const CCPoint& designPoint) {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    CCPoint frame = framePoint(designPoint);
    // For a frame 600 high, a point at frame y 10.5 becomes GL row floor(589.5) = 589.
    GLint x = static_cast<GLint>(std::floor(frame.x));
    // GL rows count from the bottom.
    GLint y = static_cast<GLint>(std::floor(view->getFrameSize().height - frame.y));
    // Zeroed so that a read that writes nothing returns transparent black.
    ccColor4B pixel = {0, 0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

bool EngineHarness::savePNG(const std::string& path) {
    const CCSize& size = CCEGLView::sharedOpenGLView()->getFrameSize();
    int width = static_cast<int>(size.width);
    int height = static_cast<int>(size.height);
    // Four bytes per RGBA pixel, so a 1000 by 600 frame takes 2,400,000 bytes. RGBA rows are whole
    // multiples of four bytes, so GL's default row alignment adds no padding.
    std::vector<unsigned char> rows(static_cast<size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL gives the bottom row first; pictures start at the top.
    std::vector<unsigned char> flipped(rows.size());
    size_t stride = static_cast<size_t>(width) * 4;
    // Output row 0 takes GL row height - 1. For a height of 600, that is row 599.
    for (int row = 0; row < height; ++row) {
        std::copy_n(&rows[static_cast<size_t>(height - 1 - row) * stride], stride,
                    &flipped[static_cast<size_t>(row) * stride]);
    }
    CCImage image;
    // && skips saving when the image could not be built from the pixels.
    return image.initWithRawData(flipped.data(), width, height) && image.saveToFile(path.c_str());
}

bool EngineHarness::useResourcesWithout(const std::vector<std::string>& missing) {
    namespace fs = std::filesystem;
    const fs::path staged = CCFileUtils::sharedFileUtils()->fullPathForFilename("");
    const fs::path copy = fs::path(dataHome()) / "Resources";
    fs::copy(staged, copy, fs::copy_options::recursive);
    bool removedAll = true;
    // remove is evaluated before && removedAll, so every file is tried even after one was missing.
    // With {"a.png", "b.png"} and a.png absent, the result is false but b.png is still removed.
    for (const std::string& file : missing) removedAll = fs::remove(copy / file) && removedAll;
    // Ends with a slash, like the root path that start sets.
    CCFileUtils::sharedFileUtils()->setResourceRootPath(copy.string() + "/");
    return removedAll;
}

CCTexture2D* EngineHarness::solidTexture(int width, int height, ccColor4B color) {
    // The colour is captured by value, so the lambda does not depend on the caller's variable.
    return patternTexture(width, height, [color](int, int) { return color; });
}

CCTexture2D* EngineHarness::patternTexture(int width, int height,
                                           const std::function<ccColor4B(int, int)>& colorAt) {
    std::vector<ccColor4B> pixels;
    pixels.reserve(static_cast<size_t>(width) * height);
    // Rows run outermost, so the pixels are laid out row after row from the top, as (x, row)
    // promises.
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) pixels.push_back(colorAt(x, row));
    }
    CCImage image;
    // ccColor4B is four bytes r, g, b, a, so the vector reads as tightly packed RGBA bytes.
    image.initWithRawData(reinterpret_cast<const unsigned char*>(pixels.data()), width, height);
    // new gives a reference count of 1, which autorelease hands to the pool. The caller must
    // retain the texture or give it to a node before the pool drains.
    CCTexture2D* texture = new CCTexture2D();
    // Uploads the pixels to GL, so this needs the context that start created.
    texture->initWithImage(&image);
    texture->autorelease();
    return texture;
}

std::string EngineHarness::writeSolidPNG(const std::string& name, int width, int height,
                                         ccColor4B color) {
    std::vector<ccColor4B> pixels(static_cast<size_t>(width) * height, color);
    CCImage image;
    image.initWithRawData(reinterpret_cast<const unsigned char*>(pixels.data()), width, height);
    // Written inside the data folder, which is removed when the process exits.
    std::string path = dataHome() + "/" + name;
    image.saveToFile(path.c_str());
    return path;
}

CCScene* EngineHarness::sceneWith(CCLayer* newLayer) {
    CCScene* scene = CCScene::create();
    // The layer made with new starts at a count of 1, and addChild raises it to 2. When the pool
    // drains, the scene holds the only reference.
    newLayer->autorelease();
    scene->addChild(newLayer);
    return scene;
}

CCScene* EngineHarness::showLayer(CCLayer* layer) {
    CCScene* scene = CCScene::create();
    scene->addChild(layer);
    // replaceScene only schedules the switch; the frame stepped next carries it out.
    CCDirector::sharedDirector()->replaceScene(scene);
    stepFrame();
    return scene;
}

::testing::AssertionResult ColorNear(const ccColor4B& actual, const ccColor4B& expected,
                                     int tolerance) {
    // Per-channel difference within tolerance, inclusive. Against red with tolerance 2, a red
    // channel of 253 passes and 252 fails. The casts to int below print channels as numbers, not
    // characters.
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << ") is not near (" << int(expected.r) << ", " << int(expected.g)
           << ", " << int(expected.b) << ", " << int(expected.a) << ")";
}

}  // namespace ztk_test

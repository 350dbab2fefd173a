// A terrain file as a broken or hand-made resource may hold it: read,
// extended and smoothed into the polyline and the height table, then built
// into the ground mesh and scrolled along the whole track.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "FuzzInput.h"
#include "LandscapeManager.h"
#include "LandscapeSprite.h"
#include "ZTKCore.h"

namespace {

// Ten design widths where the game asks for 299: past the file's last entry
// the track is flat ground of one kind, and the runs go ten times faster.
const float kTrackLength = 10000.0f;

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The ground mesh asks the hub for the design size and the grass.
    if (!g_ZTKCore) {
        const std::string& resources = ztk_fuzz::ScratchFolder();
        cocos2d::CCFileUtils::sharedFileUtils()->setResourceRootPath(resources);
        g_ZTKCore = new ZTKCore();
        g_ZTKCore->SetOriginalSizeScene(1000, 600);
    }
    ztk_fuzz::WriteScratchFile("landscape/landscape.file", data, size);
    LandscapeManager terrain;
    terrain.ReadLandscapeFromFile(kTrackLength);
    const std::vector<b2Vec2>& line = terrain.GetLanscapeVector();
    const std::vector<int>& table = terrain.GetYbyXVector();
    // Finite points, and a table no longer than the polyline reaches.
    float farthest = 0;
    for (const b2Vec2& p : line) {
        Require(std::isfinite(p.x) && std::isfinite(p.y));
        farthest = std::max(farthest, p.x);
    }
    Require(table.size() <= static_cast<size_t>(farthest) + 2);
    if (line.size() < 2) return 0;

    LandscapeSprite* ground = LandscapeSprite::create();
    ground->Init(line);
    const float end = line.back().x;
    for (float camera : {-1000.0f, 0.5f * end, end + 1000}) {
        ground->SetX(camera);
        Require(ground->GetFirstVertex() >= 0 && ground->GetVertexCount() >= 0);
        Require(ground->GetFirstVertex() + ground->GetVertexCount() <=
                ground->GetVertexFloatCount() / 2);
    }
    cocos2d::CCAutoreleasePool::sharedPool()->clear();
    return 0;
}

// A save file as a damaged disk or a hand edit may leave it, read by the hub
// at start-up; then every purchase is tried and the coins of a rich run are
// paid, as the garage and the race would. Whatever the file holds, the hub
// sees only values the game itself writes.
#include <climits>
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "ZTKCore.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

void RequireValuesTheGameWrites(ZTKCore& hub) {
    Require(hub.GetMoneyCount() >= 0);
    Require(hub.GetNumberOfCar() >= 1 && hub.GetNumberOfCar() <= 4);
    Require(hub.GetNumberOfWorld() >= 1 && hub.GetNumberOfWorld() <= 4);
    for (int level : {hub.GetUpdAwdLevel(), hub.GetUpdTiresLevel(), hub.GetUpdSuspensionLevel(),
                      hub.GetUpdEngineLevel()}) {
        Require(level >= 1 && level <= 10);
    }
    for (int world = 1; world <= 4; ++world) {
        Require(hub.GetLevelForWorld(world) >= 1 && hub.GetLevelForWorld(world) <= 28);
        Require(hub.GetBestDistanceForWorld(world) >= 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ztk_fuzz::WriteScratchFile("ztk/data.data", data, size);
    ZTKCore hub;
    RequireValuesTheGameWrites(hub);
    hub.GetDistanceForNextLevel(hub.GetLevelForWorld(hub.GetNumberOfWorld()));
    for (int type = ZTKPurchaseCar; type <= ZTKPurchaseEngine; ++type) {
        for (int level = 0; level <= 11; ++level) {
            hub.GetCostValue(type, level);
            hub.GetIsPurchase(type, level);
            hub.PurchaseProcessViaGameCoins(type, level);
        }
    }
    hub.AddMoney(INT_MAX);
    hub.GetMoneyCountAsString();
    hub.SaveMonetsCount();
    RequireValuesTheGameWrites(hub);
    return 0;
}

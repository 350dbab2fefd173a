#pragma once

// Enumerations shared by the hub, the race scene and the menus. The game
// passes them mostly as int, so each has int beneath it: any int value, such
// as one outside the named ones, is a defined value of the type.

enum ZTKSceneType : int {
    ZTKSceneNone = 0,
    ZTKSceneMainMenu = 1,
    ZTKSceneWorld = 2,
    ZTKSceneGarageCars = 3,
    ZTKSceneGarageUpgrades = 4,
};

enum ZTKCarNumber : int {
    ZTKCarJeep = 1,
    ZTKCarArmored = 2,
    ZTKCarSafari = 3,
    ZTKCarGhostRider = 4,
};

enum ZTKWorldNumber : int {
    ZTKWorldGreen = 1,
    ZTKWorldIce = 2,
    ZTKWorldDesert = 3,
    ZTKWorldIndustrial = 4,
};

enum ZTKSound : int {
    ZTKSoundCanister = 1,
    ZTKSoundMonet = 2,
    ZTKSoundMotorStart = 3,
    ZTKSoundMotorStop = 4,
    ZTKSoundMonets1 = 5,
    ZTKSoundMonets2 = 6,
    ZTKSoundMenu = 7,
    ZTKSoundFlip = 8,
    ZTKSoundBackFlip = 9,
    ZTKSoundLevel = 10,
    ZTKSoundCrunch = 11,
    ZTKSoundAirTimes = 12,
};

// What a price or a purchase is for; the operations take it as an int, with a
// car number, a world number or an upgrade level 1 to 10 beside it.
enum ZTKPurchaseType : int {
    ZTKPurchaseCar = 1,
    ZTKPurchaseWorld = 2,
    ZTKPurchaseAwd = 3,
    ZTKPurchaseTires = 4,
    ZTKPurchaseSuspension = 5,
    ZTKPurchaseEngine = 6,
};

enum ZTKMessageBoxResult : int {
    ZTKMessageBoxResultClose = 1,
    ZTKMessageBoxResultBuyApproved = 3,
    ZTKMessageBoxResultResume = 4,
    ZTKMessageBoxResultExit = 5,
    ZTKMessageBoxResultRestart = 6,
};

enum ZTK_GAME_OVER_TYPE : int {
    ZTK_GAME_OVER_STALLED = 1,
    ZTK_GAME_OVER_FINISH = 2,
    ZTK_GAME_OVER_OUT_OF_FUEL = 3,
    ZTK_GAME_OVER_DRIVER_DEAD = 4,
};

// A coin row has at most this many coins: the hub keeps a body for each slot
// and the race scene a sprite beside it.
constexpr int kCoinSlots = 25;

// The coins that passing the finish pays; the finish's end-of-run box shows them.
constexpr int kFinishBonusCoins = 50000;

enum ZTKGUICenterButton : int {
    ZTKGUICenterButtonGetCoins = 1,
    ZTKGUICenterButtonBuy = 2,
    ZTKGUICenterButtonHidden = 3,
    ZTKGUICenterButtonBuyDisabled = 4,
};

// Every upgrade has levels 1 (as the car comes) to this one.
constexpr int kLastUpgradeLevel = 10;

// Every world has levels 1 to this one, each with a distance to reach; a level
// beyond them reads this distance, which no run reaches.
constexpr int kLastWorldLevel = 28;
constexpr int kDistanceBeyondLastLevel = 6584;

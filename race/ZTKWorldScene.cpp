// The race scene's members, its construction, its build in onEnter and the
// sprite sizes the hub reads.
#include "ZTKWorldScene.h"

#include "BonusBroker.h"
#include "CCAnimate.h"
#include "CCAnimation.h"
#include "CCArray.h"
#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemSprite.h"
#include "CCRepeatForever.h"
#include "CCSequence.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CarPartPictures.h"
#include "ElementManager.h"
#include "LandscapeSprite.h"
#include "RaceZOrder.h"
#include "ScreenNodes.h"
#include "ZTKCore.h"

using namespace cocos2d;

namespace {
// Reads the bounding box, so any scale or rotation already set on the sprite is part of the size.
// A null sprite gives 0, which lets the size getters below answer before onEnter has made their
// sprites.
float WidthOf(CCSprite* sprite) {
    return sprite ? sprite->boundingBox().size.width : 0.0f;
}
float HeightOf(CCSprite* sprite) {
    return sprite ? sprite->boundingBox().size.height : 0.0f;
}

// The starting capacity of each batch node made by Sheet.
const unsigned int kSheetCapacity = 29;
// Seconds per animation frame: the 12-frame flag loop lasts 0.6 s, a 20-frame splash loop 1 s and
// a 30-frame one 1.5 s.
const float kFrameDelay = 0.05f;

// The batch draws every sprite cut from one picture together, so each sprite added to it must use
// this texture; SheetSprite takes the texture from the sheet itself to keep that rule.
CCSpriteBatchNode* Sheet(const char* file) {
    return CCSpriteBatchNode::createWithTexture(PictureTexture(file), kSheetCapacity);
}

// A sprite cut from a batch's picture, hidden until its mover shows it.
CCSprite* SheetSprite(CCSpriteBatchNode* sheet, const CCRect& rect, int z) {
    // An empty sprite is made first and then given the sheet's texture and the cell rectangle; the
    // z passed in orders it only among the sheet's own children.
    CCSprite* sprite = CCSprite::create();
    sprite->initWithTexture(sheet->getTexture(), rect);
    sheet->addChild(sprite, z);
    sprite->setVisible(false);
    return sprite;
}

// A car part's picture. The hub sizes the part's body from the sprite, so a
// picture that cannot be loaded leaves a stand-in of our picture's size; a
// name we ship no picture for keeps the plain one.
CCSprite* CarPart(const char* file) {
    const CCSize shipped = CarPartPictureSize(file);
    // Only a positive width counts as a shipped size; then the sprite is made at that size rather
    // than at the loaded picture's own size.
    return shipped.width > 0 ? Picture(file, shipped) : Picture(file);
}

// Shows frames [first, first + count) of the list and plays them in a loop.
CCSprite* AnimatedSprite(CCArray* frames, unsigned int first, unsigned int count) {
    // The sprite starts on frame first, so it has a size before the action runs; onEnter reads
    // that size for the splash offsets right after creation. The list must hold at least first +
    // count frames, e.g. first 10 and count 20 read indices 10 to 29.
    CCSprite* sprite =
        CCSprite::createWithSpriteFrame(static_cast<CCSpriteFrame*>(frames->objectAtIndex(first)));
    CCArray* loop = CCArray::createWithCapacity(count);
    for (unsigned int i = first; i < first + count; ++i) loop->addObject(frames->objectAtIndex(i));
    CCAnimate* animate = CCAnimate::create(CCAnimation::createWithSpriteFrames(loop, kFrameDelay));
    sprite->runAction(CCRepeatForever::create(CCSequence::create(animate, NULL)));
    return sprite;
}
}  // namespace

// Members start as null or zero, as the sprites come only from onEnter. m_radToDeg is 180/π.
// m_rpmNeedleBase is read from m_rpmNeedleStart, which is declared earlier and so already holds
// -110; reordering those declarations would break that. m_bestAtStart asks g_ZTKCore at
// construction, so the core must exist before this scene does. The fuel starts at a full tank, and
// the bonus broker is owned here.
ZTKWorldScene::ZTKWorldScene()
    : m_cloud1(nullptr),
      m_cloud2(nullptr),
      m_cloud3(nullptr),
      m_brakePedal(nullptr),
      m_gasPedal(nullptr),
      m_cloudManager1(nullptr),
      m_cloudManager2(nullptr),
      m_cloudManager3(nullptr),
      m_brakeZone(0, 0, 0, 0),
      m_gasZone(0, 0, 0, 0),
      m_brakePressed(false),
      m_gasPressed(false),
      m_brakeHome(0, 0),
      m_gasHome(0, 0),
      m_ground(nullptr),
      m_tree1(nullptr),
      m_tree2(nullptr),
      m_tree3(nullptr),
      m_tree4(nullptr),
      m_treeManager1(nullptr),
      m_treeManager2(nullptr),
      m_treeManager3(nullptr),
      m_treeManager4(nullptr),
      m_cameraPixelX(0),
      m_carBody(nullptr),
      m_frontWheel(nullptr),
      m_backWheel(nullptr),
      m_manBody(nullptr),
      m_manHead(nullptr),
      m_radToDeg(57.29578f),
      m_speedNeedle(nullptr),
      m_rpmNeedle(nullptr),
      m_speedNeedleStart(-130.0f),
      m_rpmNeedleStart(-110.0f),
      m_frameCount(0),
      m_leftLimiter(nullptr),
      m_rightLimiter(nullptr),
      m_deflector(nullptr),
      m_finishFlag(nullptr),
      m_stopSymbol(nullptr),
      m_moneyIcon(nullptr),
      m_moneyLabel(nullptr),
      m_speedLabel(nullptr),
      m_rpmLabel(nullptr),
      m_distanceLabel(nullptr),
      m_levelTarget(345),
      m_powerOn(true),
      m_rpmNeedleBase(static_cast<int>(m_rpmNeedleStart)),
      m_canister(nullptr),
      m_fuelBar(nullptr),
      m_fuel(kFullTank),
      m_cloudSheet(nullptr),
      m_fog1(nullptr),
      m_fog2(nullptr),
      m_fogManager1(nullptr),
      m_fogManager2(nullptr),
      m_treeSheet(nullptr),
      m_coinSheet(nullptr),
      m_coinSprites(),
      m_messageBox(nullptr),
      m_leftHalf(0, 0, 0, 0),
      m_rightHalf(0, 0, 0, 0),
      m_sand1(nullptr),
      m_sand2(nullptr),
      m_sand3(nullptr),
      m_sand4(nullptr),
      m_sand1OffsetX(0),
      m_sand1OffsetY(0),
      m_sand2OffsetX(0),
      m_sand2OffsetY(0),
      m_bestLabel(nullptr),
      m_followStarted(false),
      m_worldNode(nullptr),
      m_finishPassed(false),
      m_centreLegend(nullptr),
      m_centreLegendTimer(0),
      m_leftLegend(nullptr),
      m_leftLegendTimer(0),
      m_rightLegend(nullptr),
      m_rightLegendTimer(0),
      m_driverDead(false),
      m_framesSinceDeath(0),
      m_headContactFrames(0),
      m_panel(nullptr),
      m_levelLabel(nullptr),
      m_worldStartX(0),
      m_worldStartY(0),
      m_followStopped(false),
      m_bestAtStart(g_ZTKCore->GetBestDistanceForWorld(g_ZTKCore->GetNumberOfWorld())),
      m_fuelLowLabel(nullptr),
      m_fuelLowBlink(0),
      m_stallChecks(0),
      m_bonusBroker(new BonusBroker()),
      m_pendingFlips(0),
      m_pendingBackFlips(0),
      m_pauseItem(nullptr) {}

// Only the plain heap objects are deleted here; deleting a null pointer does nothing, so a scene
// that never entered is destroyed without trouble. The sprites, labels and sheets are cocos2d
// nodes held by the node tree and are not deleted here.
ZTKWorldScene::~ZTKWorldScene() {
    delete m_cloudManager1;
    delete m_cloudManager2;
    delete m_cloudManager3;
    delete m_treeManager1;
    delete m_treeManager2;
    delete m_treeManager3;
    delete m_treeManager4;
    delete m_fogManager1;
    delete m_fogManager2;
    delete m_bonusBroker;
}

// The keypad is enabled again in onEnter, so a scene constructed without init still gets the back
// and menu keys.
bool ZTKWorldScene::init() {
    if (!CCLayer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

// The base onEnter runs first. The order below matters: the car parts exist before the splash
// offsets read the wheel widths, the pedals are placed from the panel's unscaled size before the
// panel is scaled, and the world node's start position is read only at the end.
void ZTKWorldScene::onEnter() {
    CCLayer::onEnter();
    ZTKCore* core = g_ZTKCore;
    const float w = core->GetWidth(), h = core->GetHeight();
    const float halfW = core->GetHalfWidth(), halfH = core->GetHalfHeight();

    m_worldNode = CCNode::create();

    // Sky: a column of pictures, one below the centre one and four copies above it.
    CCSprite* sky0 = Picture(core->GetFileNameBG());
    // Each sky copy is stacked from the centre picture's y using its own height; e.g. with halfH
    // 320 and an upper picture 640 high, sky1 sits at 960 and the three upper copies at 1600, 2240
    // and 2880.
    sky0->setPosition(ccp(halfW, halfH));
    const float skyY = sky0->getPositionY();
    CCSprite* sky1 = Picture(core->GetFileNameBG2());
    sky1->setPosition(ccp(halfW, skyY + HeightOf(sky1)));
    CCSprite* sky2 = Picture(core->GetFileNameBG3());
    sky2->setPosition(ccp(halfW, skyY - HeightOf(sky2)));
    CCSprite* upperSky[3];
    for (int k = 0; k < 3; ++k) {
        upperSky[k] = Picture(core->GetFileNameBG2());
        upperSky[k]->setPosition(ccp(halfW, skyY + (k + 2) * HeightOf(upperSky[k])));
    }

    // Pause button.
    m_pauseItem = CCMenuItemSprite::create(
        Picture("img/pause_active.png"), Picture("img/pause_selected.png"),
        Picture("img/pause_selected.png"), this, menu_selector(ZTKWorldScene::OnClickMenuPause));
    // The menu sits at the origin, so the item's position is given in the layer's own coordinates.
    CCMenu* pauseMenu = CCMenu::create(m_pauseItem, NULL);
    pauseMenu->setPosition(ccp(0, 0));
    m_pauseItem->setPosition(ccp(900, 560));

    // Clouds and fog, one sheet; the z here orders them within it.
    m_cloudSheet = Sheet(core->GetFileNameClouds());
    // Within the cloud sheet the fog pictures draw over the clouds, and cloud1 over cloud2 over
    // cloud3.
    m_cloud1 = SheetSprite(m_cloudSheet, core->GetCloud1Rect(), 3);
    m_cloud2 = SheetSprite(m_cloudSheet, core->GetCloud2Rect(), 2);
    m_cloud3 = SheetSprite(m_cloudSheet, core->GetCloud3Rect(), 1);
    m_fog1 = SheetSprite(m_cloudSheet, core->GetFog1Rect(), 4);
    m_fog2 = SheetSprite(m_cloudSheet, core->GetFog2Rect(), 5);
    m_cloud1->setPosition(ccp(800, 770));
    m_cloud2->setPosition(ccp(200, 700));
    m_cloud3->setPosition(ccp(500, 730));
    m_fog1->setPosition(ccp(50, 450));
    m_fog2->setPosition(ccp(500, 470));

    // Panel and pedals, with the pedals' touch zones.
    m_panel = Picture("img/panel.png");
    // Measured before the panel is scaled to 0.9, so everything placed from these numbers uses the
    // unscaled size.
    const float panelW = WidthOf(m_panel), panelH = HeightOf(m_panel);
    m_panel->setPosition(ccp(halfW, panelH / 2));

    m_brakePedal = Picture("img/brake_pedal.png");
    // The brake's right edge overlaps the panel's left edge by 20 px, and its bottom edge rests on
    // the screen's bottom; the gas pedal mirrors this on the right.
    m_brakeHome =
        ccp(halfW - panelW / 2 - WidthOf(m_brakePedal) / 2 + 20, HeightOf(m_brakePedal) / 2);
    m_brakePedal->setPosition(m_brakeHome);
    // As x, y, width, height: e.g. with halfW 512 the brake zone runs from x 75 to 462 and the gas
    // zone from 562 to 949, both from y 25 to h - 100, leaving a 100 px gap at the centre. The
    // half rectangles cover each whole side.
    m_brakeZone = CCRect(75, 25, halfW - 125, h - 125);
    m_leftHalf = CCRect(0, 0, halfW, h);

    m_gasPedal = Picture("img/gas_pedal.png");
    m_gasHome = ccp(halfW + panelW / 2 + WidthOf(m_gasPedal) / 2 - 20, HeightOf(m_gasPedal) / 2);
    m_gasPedal->setPosition(m_gasHome);
    m_gasZone = CCRect(halfW + 50, 25, halfW - 125, h - 125);
    m_rightHalf = CCRect(halfW, 0, halfW, h);

    // Ground: its own coordinates become the world node's, as the mesh is in track pixels.
    m_ground = LandscapeSprite::create();
    // A screen-sized sprite centred on the screen has its bottom-left corner at the parent's
    // origin, so its local coordinates match the world node's.
    m_ground->setTextureRect(CCRect(0, 0, w, h));
    m_ground->setPosition(ccp(halfW, halfH));
    m_ground->Init(core->GetLandscapeVector());

    // Trees, one sheet; the z here orders them within it.
    m_treeSheet = Sheet(core->GetFileNameTrees());
    // Within the tree sheet, tree4 draws in front and tree1 behind.
    m_tree1 = SheetSprite(m_treeSheet, core->GetTree1Rect(), 1);
    m_tree2 = SheetSprite(m_treeSheet, core->GetTree2Rect(), 2);
    m_tree3 = SheetSprite(m_treeSheet, core->GetTree3Rect(), 3);
    m_tree4 = SheetSprite(m_treeSheet, core->GetTree4Rect(), 4);

    // Car and driver, placed on every frame.
    m_carBody = CarPart(core->GetFileNameCarBody());
    m_frontWheel = CarPart(core->GetFileNameWheelFront());
    m_backWheel = CarPart(core->GetFileNameWheelBack());
    m_manBody = CarPart(core->GetFileNameManBody());
    m_manHead = CarPart(core->GetFileNameManHead());
    // These scales are part of the bounding boxes, so the size getters and the splash offsets
    // below report scaled sizes.
    m_carBody->setScale(0.8f);
    m_frontWheel->setScale(0.8f);
    m_backWheel->setScale(0.8f);
    m_manBody->setScale(0.9f);
    m_manHead->setScale(0.9f);

    // Needles, in the panel.
    m_speedNeedle = Picture("img/red_pointer.png");
    m_rpmNeedle = Picture("img/red_pointer.png");
    // Panel-local coordinates, computed from the unscaled panel height; as children they later
    // scale with the panel.
    m_speedNeedle->setPosition(ccp(120, 9 + panelH / 2));
    m_rpmNeedle->setPosition(ccp(493, 9 + panelH / 2));
    // Starting angles in degrees: -130 for the speed needle and -110 for the rpm needle.
    m_speedNeedle->setRotation(m_speedNeedleStart);
    m_rpmNeedle->setRotation(m_rpmNeedleStart);

    // End markers.
    m_leftLimiter = Picture(core->GetFileNameLeftLimiter());
    // Only y is set here; half the height puts each marker's bottom edge at world y 0.
    m_leftLimiter->setPositionY(HeightOf(m_leftLimiter) / 2);
    m_rightLimiter = Picture(core->GetFileNameRightLimiter());
    m_rightLimiter->setPositionY(HeightOf(m_rightLimiter) / 2);
    m_deflector = Picture("img/deflector.png");
    m_stopSymbol = Picture("img/stop_symbol.png");

    // Labels of the display: the coin balance, and speed, rpm and distance in the panel.
    m_moneyLabel =
        Label(core->GetMoneyCountAsString(), "font/Cartoon_d_30.fnt", 30, 0.75f, 202, 543);
    m_speedLabel = Label("000", "font/neon.fnt", 50, 0.22f, 120, 73);
    m_rpmLabel = Label("0000", "font/neon.fnt", 50, 0.22f, 493, 73);
    m_distanceLabel = Label("0000/0000", "font/neon.fnt", 50, 0.27f, 300, 80);

    // Finish flag, animated; it and the end markers start hidden.
    CCTexture2D* flagTexture = PictureTexture("img/finish_flag_ani.png");
    CCArray* flagFrames = CCArray::createWithCapacity(12);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 6; ++c) {
            flagFrames->addObject(
                CCSpriteFrame::createWithTexture(flagTexture, CCRect(76 * c, 127 * r, 76, 127)));
        }
    }
    m_finishFlag = AnimatedSprite(flagFrames, 0, 12);

    m_leftLimiter->setVisible(false);
    m_rightLimiter->setVisible(false);
    m_deflector->setVisible(false);
    m_stopSymbol->setVisible(false);
    m_finishFlag->setVisible(false);

    // Coin icon, canister, fuel bar and the coin sheet.
    m_moneyIcon = Picture("img/money.png");
    m_moneyIcon->setPosition(ccp(0.9f * WidthOf(m_moneyIcon), h - HeightOf(m_moneyIcon)));

    m_canister = Picture("img/canister.png");
    m_canister->setVisible(false);

    m_fuelBar = Picture("img/fuel_indicator.png");
    // The bar starts stretched to a full tank's 130 times its picture's width.
    m_fuelBar->setScaleX(kFullTank);
    m_fuelBar->setPosition(ccp(kFuelBarEmptyX, 134));

    // The coin sheet starts empty; MoneyControl adds and removes one sprite for each live coin.
    m_coinSheet = Sheet(core->GetFileNameMonets());

    // Sand splashes, moved along but never shown. Frame 0 is the sheet's lower
    // right cell; frames run leftwards, rows upwards.
    CCTexture2D* sandTexture = PictureTexture("img/green_sand.png");
    CCArray* sandFrames = CCArray::createWithCapacity(30);
    for (int r = 0; r < 6; ++r) {
        for (int k = 0; k < 5; ++k) {
            sandFrames->addObject(CCSpriteFrame::createWithTexture(
                sandTexture, CCRect(652 - 163 * k, 435 - 87 * r, 163, 87)));
        }
    }
    // Frame 10 is row 2, column 0, the cell at (652, 261); the front and back splashes loop frames
    // 10 to 29 in 1 s, the other two all 30 frames in 1.5 s.
    m_sand1 = AnimatedSprite(sandFrames, 10, 20);
    m_sand2 = AnimatedSprite(sandFrames, 10, 20);
    m_sand3 = AnimatedSprite(sandFrames, 0, 30);
    m_sand4 = AnimatedSprite(sandFrames, 0, 30);
    // Read after the wheels were scaled. E.g. a front wheel 80 px wide after scaling and a splash
    // 87 px high give an x offset of half the splash width and a y offset of 40 - 21.75 = 18.25.
    m_sand1OffsetX = WidthOf(m_sand1) / 2;
    m_sand1OffsetY = GetFrontWheelW() / 2 - HeightOf(m_sand1) / 4;
    m_sand2OffsetX = WidthOf(m_sand2) / 2;
    m_sand2OffsetY = GetBackWheelW() / 2 - HeightOf(m_sand2) / 4;
    // 220 of 255, so these two splashes are slightly see-through.
    m_sand3->setOpacity(220);
    m_sand4->setOpacity(220);
    m_sand1->setVisible(false);
    m_sand2->setVisible(false);
    m_sand3->setVisible(false);
    m_sand4->setVisible(false);

    // Best distance, fuel warning, legends and level.
    const char* yellow = "font/Cartoon_ad_yellow_42.fnt";
    const char* grey = "font/Cartoon_ad_grey_42.fnt";
    m_bestLabel = Label("BEST_DISTANCE:_0_M", yellow, 42, 0.5f, 500, 545);
    m_fuelLowLabel = Label("FUEL_LOW", yellow, 42, 1, 500, 300);
    m_fuelLowLabel->setColor(ccc3(250, 60, 30));
    m_fuelLowLabel->setOpacity(180);
    m_fuelLowLabel->setVisible(false);
    // The legends start empty and hidden; LegendMonitor fills, shows and hides them. They sit 100
    // px above the centre, the side ones 250 px to either side.
    m_centreLegend = Label("", grey, 42, 0.5f, halfW, halfH + 100);
    m_leftLegend = Label("", grey, 42, 0.5f, halfW - 250, halfH + 100);
    m_rightLegend = Label("", grey, 42, 0.5f, halfW + 250, halfH + 100);
    m_centreLegend->setVisible(false);
    m_leftLegend->setVisible(false);
    m_rightLegend->setVisible(false);
    m_levelLabel = Label("LEVEL:_", grey, 42, 0.5f, 150, 500);

    // The node tree. The order of the addChild calls is the draw order among
    // children of equal z.
    using namespace RaceZOrder;
    // On the layer: the display and the controls.
    addChild(pauseMenu, kControls);
    addChild(m_panel, kDisplay);
    addChild(m_brakePedal, kControls);
    addChild(m_gasPedal, kControls);
    addChild(m_moneyIcon, kDisplay);
    addChild(m_moneyLabel, kBalance);
    addChild(m_bestLabel, kDisplay);
    addChild(m_centreLegend, kDisplay);
    addChild(m_leftLegend, kDisplay);
    addChild(m_rightLegend, kDisplay);
    addChild(m_levelLabel, kDisplay);
    addChild(m_fuelLowLabel, kDisplay);

    // In the panel: needles, digits and the fuel bar.
    m_panel->addChild(m_speedNeedle, kGauges);
    m_panel->addChild(m_rpmNeedle, kGauges);
    m_panel->addChild(m_speedLabel, kGauges);
    m_panel->addChild(m_rpmLabel, kGauges);
    m_panel->addChild(m_distanceLabel, kGauges);
    m_panel->addChild(m_fuelBar, kGauges);

    // In the world node: everything that scrolls.
    const int wheelZ = core->GetIsWheelOverBodyOfCar() ? kWheelsOverChassis : kDriver;
    // The centre sky is drawn over the other sky pictures where they overlap, and the sand
    // splashes, added after the car body with the same z, draw over it.
    m_worldNode->addChild(m_cloudSheet, kClouds);
    m_worldNode->addChild(sky1, kSky);
    m_worldNode->addChild(sky2, kSky);
    for (CCSprite* sky : upperSky) m_worldNode->addChild(sky, kSky);
    m_worldNode->addChild(sky0, kSkyCentre);
    m_worldNode->addChild(m_ground, kGround);
    m_worldNode->addChild(m_treeSheet, kTrees);
    m_worldNode->addChild(m_carBody, kChassis);
    m_worldNode->addChild(m_frontWheel, wheelZ);
    m_worldNode->addChild(m_backWheel, wheelZ);
    m_worldNode->addChild(m_manBody, kDriver);
    m_worldNode->addChild(m_manHead, kDriver);
    m_worldNode->addChild(m_leftLimiter, kMarkers);
    m_worldNode->addChild(m_rightLimiter, kMarkers);
    m_worldNode->addChild(m_deflector, kMarkerSigns);
    m_worldNode->addChild(m_stopSymbol, kStopSign);
    m_worldNode->addChild(m_finishFlag, kMarkerSigns);
    m_worldNode->addChild(m_canister, kCanister);
    m_worldNode->addChild(m_coinSheet, kCoins);
    m_worldNode->addChild(m_sand1, kChassis);
    m_worldNode->addChild(m_sand2, kChassis);
    m_worldNode->addChild(m_sand3, kChassis);
    m_worldNode->addChild(m_sand4, kChassis);

    addChild(m_worldNode, kWorld);

    // Parallax movers: clouds and fog by the frame count, trees by the camera.
    std::vector<int>* heights = &core->GetYbyXVector();
    m_cloudManager1 = new ElementManager(-200, 1500, 2.5f, &m_cloud1, 0, nullptr, nullptr);
    m_cloudManager2 = new ElementManager(-200, 1200, 3.1f, &m_cloud2, 0, nullptr, nullptr);
    m_cloudManager3 = new ElementManager(-200, 1300, 3.8f, &m_cloud3, 0, nullptr, nullptr);
    m_treeManager1 =
        new ElementManager(-333.33334f, 1300, 1, &m_tree1, -20, heights, &m_cameraPixelX);
    m_treeManager2 =
        new ElementManager(-370.37036f, 1700, 1, &m_tree2, -20, heights, &m_cameraPixelX);
    m_treeManager3 =
        new ElementManager(-454.54544f, 1800, 1, &m_tree3, -20, heights, &m_cameraPixelX);
    m_treeManager4 =
        new ElementManager(-666.6667f, 1400, 1, &m_tree4, -20, heights, &m_cameraPixelX);
    m_fogManager1 = new ElementManager(-550, 1550, 3, &m_fog1, 0, nullptr, nullptr);
    m_fogManager2 = new ElementManager(-500, 1500, 4, &m_fog2, 0, nullptr, nullptr);

    // Input, sound and the frame update.
    setTouchEnabled(true);
    core->PlaySound(ZTKSoundMotorStart);
    core->PlayBGMusic();
    // A run paused before it entered (the window went to the background)
    // keeps its motor quiet until it is resumed.
    if (!core->IsPause()) core->PlayMotorNoise(750);
    setKeypadEnabled(true);
    // From here on update runs every frame until the scene is unscheduled.
    scheduleUpdate();

    // The first legend: the level's goal.
    const int level = core->GetLevelForWorld(core->GetNumberOfWorld());
    // The goal text is only queued: LegendMonitor shows the front of the centre queue on a frame
    // when the centre timer is 0.
    std::string legend = "LEVEL_";
    ZTKCore::AddIntToString(level, legend);
    legend += ":_REACH_";
    ZTKCore::AddIntToString(core->GetDistanceForNextLevel(level), legend);
    legend += "M";
    m_centreQueue.push_back(legend);

    // The panel settles; the pedals above were placed from its unscaled size.
    m_panel->setScale(0.9f);
    m_panel->setOpacity(180);
    m_panel->setPositionY(panelH / 2 - 20);

    // Read last, once the world node's children are all in place; a new node starts at the origin
    // and nothing above moves it.
    m_worldStartX = m_worldNode->getPositionX();
    m_worldStartY = m_worldNode->getPositionY();
}

float ZTKWorldScene::GetCanisterH() {
    return HeightOf(m_canister);
}
float ZTKWorldScene::GetCanisterW() {
    return WidthOf(m_canister);
}
// The left marker alone gives the width used for both end markers.
float ZTKWorldScene::GetLimiterW() {
    return WidthOf(m_leftLimiter);
}
float ZTKWorldScene::GetManHeadH() {
    return HeightOf(m_manHead);
}
float ZTKWorldScene::GetManHeadW() {
    return WidthOf(m_manHead);
}
float ZTKWorldScene::GetManBodyH() {
    return HeightOf(m_manBody);
}
float ZTKWorldScene::GetManBodyW() {
    return WidthOf(m_manBody);
}
float ZTKWorldScene::GetCarBodyH() {
    return HeightOf(m_carBody);
}
float ZTKWorldScene::GetCarBodyW() {
    return WidthOf(m_carBody);
}
// Also read in onEnter for the back splash's y offset, so the back wheel must exist first.
float ZTKWorldScene::GetBackWheelW() {
    return WidthOf(m_backWheel);
}
float ZTKWorldScene::GetFrontWheelW() {
    return WidthOf(m_frontWheel);
}

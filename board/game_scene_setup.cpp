// The board scene's set-up: its own nodes, the level, the notifications and the input listeners.
#include "board/board_origin.h"
#include "board/board_seed.h"
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "board/touch_wiring.h"
#include "host/my_class.h"
#include "launch/progress/settings_keys.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/notification_center.h"
#include "platform/core/log.h"
#include "platform/input/event_dispatcher.h"

namespace {

// Sets up one playable board and reports failure when the level cannot be played. init seeds the
// random source, adds the scene nodes and the UI, then calls LoadLevel and, if the level is still
// playable, AddFruit. The nodes have to come first because LoadLevel writes its score goal into
// targetPanel. Notifications and input listeners are connected only after the playable check, so
// an init stopped there has registered neither.
constexpr float kSlideInSeconds = 0.25f;
constexpr float kSmallScreenScale = 1.1f;

// Level-1 tutorial cells as (column, row counted from the top).
const std::vector<px::Vec2> kHelpCells1 = {{3, 3}, {4, 3}, {5, 3}};
const std::vector<px::Vec2> kHelpCells2 = {{2, 5}, {2, 6}, {3, 5}, {4, 6}, {5, 5}, {6, 6}, {6, 5}};

} // namespace

bool GameScene::init() {
    if (!Layer::init()) return false;
    const uint32_t seed = board_seed::next();
    // Must run before LoadLevel, which draws the fruit kinds from rng; the same seed gives the
    // same kinds only if the order of draws stays the same.
    rng.seed(seed);
    if (saved::smallScreen()) screenScale = kSmallScreenScale;
    level = saved::currentLevel();
    // With this seed the scenario runner replays a board seen on screen.
    px::log("board seed %u, level %d", seed, level);
    // -1 marks a goal the level does not have. Zero cannot serve for that, because a goal counted
    // on the board may be listed with count 0.
    goalCounts.fill(-1);
    helpCells1 = kHelpCells1;
    helpCells2 = kHelpCells2;

    const px::Size visible = px::director().getVisibleSize();
    px::log("winSize_Width:%f  winSize_Height:%f", visible.width, visible.height);
    boardOriginX = fullBoardOrigin(cellWidth, visible.width);
    boardOriginY = fullBoardOrigin(cellHeight, visible.height);

    // addSceneNodes overwrites spdlgbk, so the earlier pointer has to be saved before that call.
    px::Sprite* const runningDimmer = spdlgbk;
    addSceneNodes();
    AddUI();
    LoadLevel();
    // LoadLevel clears levelPlayable when the level entry gives no record; testing the flag again
    // below also covers a change made during AddFruit.
    if (levelPlayable) AddFruit();
    if (!levelPlayable) {
        // Nothing of this board is shown; a board still running keeps its dimmer and its state.
        spdlgbk = runningDimmer;
        return false;
    }
    blPause = true;
    blVideo = false;
    addObserver();
    DrawKuangBianNew();
    // Splits the scaled layer's overhang evenly between opposite edges: a 480 by 800 view at scale
    // 1.1 rests at (-24, -40), and at scale 1 at (0, 0).
    const px::Vec2 rest{(visible.width - visible.width * screenScale) / 2,
                        (visible.height - visible.height * screenScale) / 2};
    boardLayer->runAction(px::MoveTo::create(kSlideInSeconds, rest));
    RunTargetKuangDongHua();
    registerInput();
    // Has to follow LoadLevel, which clears moveMode for a timed level.
    saved::setTimedLevel(!moveMode);
    return true;
}

void GameScene::addSceneNodes() {
    const px::Size visible = px::director().getVisibleSize();
    const px::Vec2 middle{visible.width / 2, visible.height / 2};

    px::Sprite* background = pictureSprite("gamebk.jpg");
    background->setPosition(middle);
    MyClass::ScaleSprite(background);
    addChild(background, 0);

    topBar = frameSprite("spding.png");
    topBar->setPosition(visible.width / 2, visible.height - topBar->getContentSize().height / 2 + 5);
    MyClass::ScaleSpriteX(topBar);
    addChild(topBar, 6);

    boardLayer = px::Node::create();
    boardLayer->setScale(screenScale);
    // Starts one view width to the left, already at its resting height, so the slide in init is
    // purely horizontal.
    boardLayer->setPosition(-visible.width, (visible.height - visible.height * screenScale) / 2);
    addChild(boardLayer, 5);

    spdlgbk = frameSprite("dlgbk.png");
    spdlgbk->setPosition(middle);
    MyClass::ScaleSprite(spdlgbk);
    addChild(spdlgbk, 9);

    targetPanel = frameSprite("sptargekuang.png");
    targetPanel->setPosition(2 * visible.width, visible.height / 2);
    // Order 10 puts the panel above the dimmer at 9, which in turn covers the top bar at 6 and the
    // board at 5.
    addChild(targetPanel, 10);
}

void GameScene::addObserver() {
    px::NotificationCenter& centre = px::notifications();
    // The cast drops a null or foreign object before the handler runs. The callbacks hold a bare
    // this, so they are valid only while the scene lives.
    centre.addObserver(this, "CLICKDOT", [this](px::Ref* object) {
        if (auto* piece = dynamic_cast<FruitMode*>(object)) ClickDot(piece);
    });
    centre.addObserver(this, "CLICKEND", [this](px::Ref* object) {
        if (auto* piece = dynamic_cast<FruitMode*>(object)) ClickEnd(piece);
    });
    centre.addObserver(this, "FruitBlockRemove", [this](px::Ref* object) {
        if (auto* block = dynamic_cast<FruitBlock*>(object)) RemoveBlock(block);
    });
}

void GameScene::ClickEnd(FruitMode*) {}

void GameScene::registerInput() {
    px::KeyListener* keys = px::KeyListener::create();
    keys->onKeyReleased = [this](int keyCode) { onKeyReleased(keyCode); };
    px::events().addEventListenerWithSceneGraphPriority(keys, this);

    touchListener = oneTouchListener(this);
    px::events().addEventListenerWithSceneGraphPriority(touchListener.get(), this);
}

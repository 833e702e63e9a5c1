// The board scene's creation, destruction, shared statics and cell geometry.
#include "board/game_scene.h"

#include "platform/app/engine.h"
#include "platform/app/notification_center.h"
#include "platform/input/event_dispatcher.h"

bool GameScene::blPause = false;
bool GameScene::blVideo = false;
px::Sprite* GameScene::spdlgbk = nullptr;

namespace {
constexpr int kGameSceneTag = 2;
}

px::Scene* GameScene::createScene() {
    px::Scene* scene = px::Scene::create();
    GameScene* layer = GameScene::create();
    if (!scene || !layer) return nullptr;
    scene->setTag(kGameSceneTag);
    scene->addChild(layer);
    return scene;
}

GameScene::~GameScene() {
    selFruits.clear();
    lineSprites.clear();
    djIcons.clear();
    djMarks.clear();
    djSelFruits.clear();
    yuanSuFruits.clear();
    muBiaoVec.clear();
    if (px::Engine::exists()) {
        if (touchListener) px::events().removeEventListener(touchListener.get());
        px::notifications().removeAllObservers(this);
    }
    // The dimmer goes with this layer; a newer board may already have made its own.
    if (spdlgbk && spdlgbk->getParent() == this) spdlgbk = nullptr;
}

px::Vec2 GameScene::cellCentre(int col, int row) const {
    return {static_cast<float>(static_cast<int>(boardOriginX + col * cellWidth)),
            static_cast<float>(static_cast<int>(boardOriginY + row * cellHeight))};
}

// RunHengShuClear: the beam picture and sound of a row or column booster; the pieces it crosses are
// cleared with the swept ones.
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "board/numbered_frames.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"

namespace {

constexpr float kBeamFrameSeconds = 0.05f;

} // namespace

void GameScene::RunHengShuClear(int col, int row, int dir, float delay) {
    px::Sprite* beam = frameSprite("hengshu0001.png");
    if (dir != DaoJuHeng) beam->setRotation(90);
    beam->setPosition(cellCentre(col, row));
    beam->setVisible(false);
    boardLayer->addChild(beam, kBeamZ);
    beam->runAction(px::Sequence::create({
        px::DelayTime::create(delay),
        px::CallFuncN::create([](px::Node* node) {
            node->setVisible(true);
            px::sound().playEffect("sound/props1music.ogg");
        }),
        numberedFrames("hengshu%04d.png", 1, 11, kBeamFrameSeconds),
        px::CallFuncN::create([](px::Node* node) { node->removeFromParent(); }),
    }));
}

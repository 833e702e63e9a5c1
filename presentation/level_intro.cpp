// The level intro: the goals panel slides in, shakes, rests and leaves, then the board takes touches.
#include "board/game_scene.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"

// Plays the panel's whole visit as one sequence of two seconds: in to the centre, four shakes of 5
// points that cancel out, a rest made of a 1.2 second move by nothing, then out to the left. The
// first call-back only sounds the exit; the second runs once the panel is outside and hands the
// game over to the player.
void GameScene::RunTargetKuangDongHua() {
    px::sound().playEffect("sound/dialogin.ogg");
    const px::Size visible = px::director().getVisibleSize();
    targetPanel->runAction(px::Sequence::create({
        px::MoveTo::create(0.2f, {visible.width / 2, visible.height / 2}),
        px::MoveBy::create(0.1f, {5, 0}),
        px::MoveBy::create(0.1f, {-5, 0}),
        px::MoveBy::create(0.1f, {5, 0}),
        px::MoveBy::create(0.1f, {-5, 0}),
        px::MoveBy::create(1.2f, {0, 0}),
        px::CallFuncN::create([this](px::Node* node) { RunTargeKuangDongHua0Over(node, true); }),
        px::MoveTo::create(0.2f, {-visible.width / 2, visible.height / 2}),
        px::CallFuncN::create([this](px::Node* node) { RunTargeKuangDongHuaOver(node, true); }),
    }));
}

void GameScene::RunTargeKuangDongHua0Over(px::Node*, bool) {
    px::sound().playEffect("sound/dialogout.ogg");
}

void GameScene::RunTargeKuangDongHuaOver(px::Node*, bool) {
    targetPanel->removeFromParent();
    // The pointer is cleared along with the removal so that it does not outlive the panel.
    targetPanel = nullptr;
    spdlgbk->setVisible(false);
    blPause = false;
    TestHaveLink();
    // Comes after the pause is lifted, so the hint starts on a board already in play.
    if (level == 1) RunHelpDongHua();
}

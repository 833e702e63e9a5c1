// TEMPORARY: empty board-scene members whose real versions are still being written in rules/, flow/ and
// screens/. Whoever implements one deletes its line here in the same commit; delete the file with the last.
#include "board/game_scene.h"

// rules/: boosters
void GameScene::DrawSelectDJ() {}
FruitMode* GameScene::GetDaoJuVec() {
    return nullptr;
}
void GameScene::RunHengShuClear(int, int, int, float) {}

// flow/: refill and falling
void GameScene::TianKongHangQian(int) {}
void GameScene::TianKongHangNew() {}
void GameScene::CreateNewFruit(int, int) {}
void GameScene::RunDotDownDongHua(FruitMode*, px::Vec2) {}
void GameScene::RunDotDownDongHuaOver(px::Node*, bool) {}

// flow/: collectibles
bool GameScene::TestMaoClear() {
    return false;
}
void GameScene::RunFlyDongHua(int, int) {}
void GameScene::RunFlyDongHuaOver(px::Node*, bool) {}

// flow/: move check and reshuffle
void GameScene::TestHaveLink() {}
void GameScene::ChongXinBuJu() {}
void GameScene::ChongXinXiPaiDongHuaOver(px::Node*, bool) {}
void GameScene::ChongXinTianChong() {}

// flow/: level end
void GameScene::TestWin() {}
void GameScene::DoGameOver() {}
bool GameScene::IsShowVideo() {
    return false;
}
void GameScene::onShowGameOver(int) {}
void GameScene::DoGameWin() {}
void GameScene::update(float) {}

// flow/: post-win bonus
bool GameScene::WinHouFengKuang() {
    return false;
}
void GameScene::RunWinBonus() {}
void GameScene::RunFlyAddDaoJuDongHua(int) {}

// screens/: pause, back key, dialog call-backs
void GameScene::menuPauseCallback(px::Ref*) {}
void GameScene::onKeyReleased(int) {}
void GameScene::onTouchResume() {}
void GameScene::onDlgActionOver() {}
void GameScene::onWinDlgActionOver() {}
void GameScene::onGameOverDlgActionOver() {}

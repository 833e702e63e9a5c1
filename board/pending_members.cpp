// TEMPORARY: empty board-scene members whose real versions are still being written in rules/, flow/ and
// screens/. Whoever implements one deletes its line here in the same commit; delete the file with the last.
#include "board/game_scene.h"

// rules/: boosters
void GameScene::DrawSelectDJ() {}
FruitMode* GameScene::GetDaoJuVec() {
    return nullptr;
}
void GameScene::RunHengShuClear(int, int, int, float) {}

// flow/: post-win bonus
bool GameScene::WinHouFengKuang() {
    return false;
}
void GameScene::RunWinBonus() {}
void GameScene::RunFlyAddDaoJuDongHua(int) {}

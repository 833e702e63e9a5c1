// ClickDot: a touched piece starts, extends or shortens the link, with the rising selection sound.
#include "board/booster_kinds.h"
#include "board/game_scene.h"
#include "board/numbered_frames.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"
#include "rules/board_lists.h"

namespace {

// Sounds 01 to 14 rise with the link and start over after 14.
constexpr int kSelectSoundCycle = 15;

void playSelectSound(size_t linkLength) {
    int m = static_cast<int>(linkLength % kSelectSoundCycle);
    if (m == 0) m = 1;
    px::sound().playEffect(numberedName("sound/select%02d.ogg", m));
}

bool areNeighbours(const FruitMode& a, const FruitMode& b) {
    return areNeighbourCells(a.col, a.row, b.col, b.row);
}

bool sameCell(const FruitMode& a, const FruitMode& b) {
    return a.col == b.col && a.row == b.row;
}

// The level-1 tutorial accepts only the cells of the move it shows.
bool onTutorialPath(const GameScene& scene, const FruitMode& piece) {
    if (scene.level != 1 || scene.movesLeft < 19) return true;
    if (scene.movesLeft > 20) return false;
    const std::vector<px::Vec2>& cells = scene.movesLeft == 20 ? scene.helpCells1 : scene.helpCells2;
    for (const px::Vec2& cell : cells)
        if (piece.col == static_cast<int>(cell.x) && piece.row == kBoardSize - 1 - static_cast<int>(cell.y))
            return true;
    return false;
}

} // namespace

void GameScene::ClickDot(FruitMode* piece) {
    if (!piece || busyCount > 0 || blPause || levelOver) return;
    if (!onTutorialPath(*this, *piece)) return;

    if (!selFruits.empty() && holdsCell(selFruits, *piece)) {
        const size_t n = selFruits.size();
        if (n >= 2 && sameCell(*selFruits[n - 2], *piece)) {
            selFruits.back()->StopAll();
            selFruits.pop_back();
            DrawLine();
        }
        return;
    }

    if (!selFruits.empty()) {
        const FruitMode& last = *selFruits.back();
        if (!areNeighbours(last, *piece) || last.getType() != piece->getType()) return;
        playSelectSound(selFruits.size());
        selFruits.emplace_back(piece);
        DrawLine();
        return;
    }

    // Out of moves or seconds, no new link starts: the board at rest ends the level instead.
    if (boosterKind(piece->daoJu).joinsAnyKind || movesLeft < 1) return;
    playSelectSound(0);
    selFruits.emplace_back(piece);
    ProcessAllSelect(piece);
    DrawLine();
}

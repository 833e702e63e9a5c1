// The cost of the move check on a full board, and of settling a 60-piece board after a 12-piece link
// (process CPU time per virtual second of falls, refills and checks).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "board/board_seed.h"
#include "board/game_scene.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/storage/settings_store.h"
#include "support/headless_game.h"
#include "tools/testkit/board_editing.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

constexpr int kCols = 8;

// CPU time, not wall time: a busy shared machine slows the wall clock, not the work.
double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A board past its intro, every cell of kCols x rows but the holes holding a piece of kinds 2 to 6 laid
// so that no piece has a like neighbour; the planted cells then get kind 1.
struct FullBoard {
    FullBoard(int rows, const Cells& holes, const Cells& plant) {
        px::setLogEcho(false);
        for (const char* sheet : {"menu.plist", "dlg.plist", "ui.plist", "effect.plist", "sprite.plist"})
            px::frames().addSpriteFramesWithFile(sheet);
        px::settings().setInteger(saved::kCurrentLevel, 2);
        board_seed::fixFirst(game.engine(), 1);
        px::Scene* scene = GameScene::createScene();
        game.runScene(scene);
        board = static_cast<GameScene*>(scene->getChildren().front().get());
        game.advance(2.1f);
        for (int c = 0; c < kBoardSize; ++c)
            for (int r = 0; r < kBoardSize; ++r) {
                board->cellKinds[c][r] = kCellEmpty;
                board_editing::replaceBlocks(*board, c, r, 0, 0);
                const bool used = c < kCols && r < rows &&
                                  std::find(holes.begin(), holes.end(), std::pair{c, r}) == holes.end();
                board_editing::replacePiece(
                    *board, c, r, used ? static_cast<FruitType>((c + 2 * r) % 5 + 2) : FruitTypeNone);
                if (!used) board->cellKinds[c][r] = kCellNone;
            }
        for (const auto& [c, r] : plant)
            board_editing::replacePiece(*board, c, r, FruitTypeFirstFruit);
        // A goal that is never met keeps the level going after the settle.
        if (FruitMuBiao* open = FruitMuBiao::create(FruitTypeNiKuan, 1, 0)) {
            board->topBar->addChild(open);
            board->muBiaoVec.assign(1, open);
        }
        board->targetScore = 0;
        board->movesLeft = 50;
    }

    px::Vec2 at(int c, int r) const {
        return board->boardLayer->convertToWorldSpace(board->cellCentre(c, r));
    }

    px::testing::HeadlessGame game;
    GameScene* board = nullptr;
};

void BM_TestHaveLinkOnAFullBoard(benchmark::State& state) {
    // The only link sits in the last columns the check scans.
    FullBoard full(kBoardSize, {}, {{6, 8}, {7, 8}, {7, 7}});
    for (auto _ : state)
        full.board->TestHaveLink();
    px::takeLogLines();
}
BENCHMARK(BM_TestHaveLinkOnAFullBoard);

void BM_SettleAfterTwelveLink(benchmark::State& state) {
    // 60 pieces: 8 x 8 without the top four cells of column 7.
    const Cells holes{{7, 4}, {7, 5}, {7, 6}, {7, 7}};
    Cells snake;
    for (int c = 0; c < 6; ++c)
        snake.emplace_back(c, 0);
    for (int c = 5; c >= 0; --c)
        snake.emplace_back(c, 1);
    double virtualSeconds = 0;
    double spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto full = std::make_unique<FullBoard>(8, holes, snake);
        full->game.touchDown(0, full->at(snake.front().first, snake.front().second));
        for (const auto& [c, r] : snake)
            full->game.touchMove(0, full->at(c, r));
        state.ResumeTiming();
        const double start = processCpuSeconds();
        full->game.touchUp(0, full->at(snake.back().first, snake.back().second));
        int frames = 0;
        while (full->board->busyCount > 0 && frames < 60 * 30) {
            full->game.stepFrames(1);
            ++frames;
        }
        spent += processCpuSeconds() - start;
        virtualSeconds += frames * px::testing::HeadlessGame::kFrame;
        state.PauseTiming();
        full.reset();
        px::takeLogLines();
        state.ResumeTiming();
    }
    state.counters["virtual_s"] = virtualSeconds / static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_virtual_s"] = spent * 1000 / virtualSeconds;
}
// Five repetitions of five settles, summarised by min, median and max.
BENCHMARK(BM_SettleAfterTwelveLink)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->MeasureProcessCPUTime()
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

} // namespace

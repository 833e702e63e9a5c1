// GameScene: the layer that plays one attempt at one level, with the whole board state.
//
// One class, its members defined in the folder of the subsystem they belong to:
//   board/         construction, set-up, level loading, goal counters, notification wiring
//   rules/         linking (touch handlers, ClickDot), clearing and scoring, boosters, obstacles
//   flow/          refill and falling, collectibles, move check and reshuffle, level end, post-win bonus
//   presentation/  HUD, board frame, level intro and tutorial hints
//   screens/       pause and back key, and the call-backs through which the dialogs report back
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/board_geometry.h"
#include "board/board_random.h"
#include "board/dao_ju.h"
#include "board/fruit_block.h"
#include "board/fruit_mode.h"
#include "board/fruit_mu_biao.h"
#include "board/fruit_types.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/input/event_listener.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/progress_bar.h"

class GameScene : public px::Layer {
  public:
    // A new scene of tag 2 holding one GameScene; nullptr when the set-up fails.
    static px::Scene* createScene();
    static GameScene* create() { return px::make<GameScene>(); }
    ~GameScene() override;

    // ---- set-up and loading: board/game_scene.cpp, game_scene_setup.cpp, level_loading.cpp, board_fill.cpp,
    //      goal_counters.cpp, level_split.cpp ----
    bool init() override;
    void LoadLevel();
    void AddFruit();
    void AddMuBiao(int total, int index, int kind, int count);
    void addObserver();
    // "CLICKEND": plays no part in the game.
    void ClickEnd(FruitMode* piece);
    static std::vector<std::string> split(std::string text, const std::string& separator);
    static std::vector<std::string> split(const std::string& text, const std::string& first,
                                          const std::string& second);
    // The centre of a cell in boardLayer, truncated to whole units.
    px::Vec2 cellCentre(int col, int row) const;

    // ---- link selection: rules/scene_touch.cpp, click_dot.cpp, link_dimming.cpp, link_line.cpp ----
    bool onTouch(px::Touch* touch);
    void onMove(px::Touch* touch);
    void onEnd(px::Touch* touch);
    void ClickDot(FruitMode* piece);
    void ProcessAllSelect(FruitMode* first);
    void ProcessAllNoSelect();
    void DrawLine();

    // ---- clearing a link and scoring: rules/remove_sel_fruit.cpp, clear_animation.cpp ----
    void RemoveSelFruit();
    void RunClearDongHua(int x, int y, float delay, FruitMode* piece);
    void RunClearDongHuaOver(px::Node* sprite, bool unused);
    void RunFlyScore(int points, px::Vec2 position, FruitType type, float delay);

    // ---- boosters: rules/boosters/draw_select_dj.cpp, get_dao_ju_vec.cpp, line_beam.cpp ----
    void DrawSelectDJ();
    // nullptr when no piece can take a new booster.
    FruitMode* GetDaoJuVec();
    void RunHengShuClear(int col, int row, int dir, float delay);

    // ---- obstacles and cell elements: rules/process_yuan_su.cpp, remove_block.cpp, break_animations.cpp
    // ----
    void ProcessYuanSu(FruitMode* piece, int how);
    void RemoveBlock(FruitBlock* block);
    void RunNiKuanDongHua(int x, int y);
    void RunBingKuan2DongHua(int x, int y);
    void RunBingKuan1DongHua(int x, int y);
    void RunDiBan2DongHua(int x, int y);
    void RunDiBan1DongHua(int x, int y);
    void RunBingKuanDongHuaOver(px::Node* sprite, bool unused);

    // ---- refill and falling: flow/purge_pass.cpp, refill_pass.cpp, falling.cpp ----
    void TianKongHangQian(int again);
    void TianKongHangNew();
    void CreateNewFruit(int col, int row);
    void RunDotDownDongHua(FruitMode* piece, px::Vec2 target);
    void RunDotDownDongHuaOver(px::Node* node, bool unused);

    // ---- collectibles: flow/collectible_take.cpp ----
    bool TestMaoClear();
    void RunFlyDongHua(int x, int y);
    void RunFlyDongHuaOver(px::Node* node, bool unused);

    // ---- move check and reshuffle: flow/move_check.cpp, reshuffle.cpp ----
    void TestHaveLink();
    void ChongXinBuJu();
    void ChongXinXiPaiDongHuaOver(px::Node* node, bool unused);
    void ChongXinTianChong();

    // ---- level end, timer, win and game over: flow/goal_test.cpp, game_over.cpp, game_win.cpp,
    //      level_timer.cpp ----
    void TestWin();
    void DoGameOver();
    bool IsShowVideo();
    void onShowGameOver(int ok);
    void DoGameWin();
    // The one-second countdown of timed levels, scheduled under kTimerKey by the first touch.
    void update(float dt);
    static constexpr const char* kTimerKey = "update";

    // ---- post-win bonus: flow/win_bonus.cpp, win_bonus_flight.cpp ----
    bool WinHouFengKuang();
    void RunWinBonus();
    void RunFlyAddDaoJuDongHua(int kind);

    // ---- HUD: presentation/hud.cpp ----
    void AddUI();
    // Adds a HUD node to topBar, unstretched by the bar's horizontal scale.
    void addToTopBar(px::Node* node, int z = 0);
    void ShowScore();
    void ShowMovesLeft();
    // score / starScore * 100; 0 for a level without a star scale.
    float ScorePercent() const;
    // The bar and the star marks for the current score.
    void ShowScoreProgress();

    // ---- board frame: presentation/board_frame.cpp ----
    void DrawKuangBianNew();

    // ---- intro and tutorial hints: presentation/level_intro.cpp, tutorial_hints.cpp ----
    void RunTargetKuangDongHua();
    void RunTargeKuangDongHua0Over(px::Node* node, bool unused);
    void RunTargeKuangDongHuaOver(px::Node* node, bool unused);
    void RunHelpDongHua();
    void RunHelpDongHua2();

    // ---- pause, back key and dialog call-backs: screens/board_dialogs.cpp ----
    void menuPauseCallback(px::Ref* sender);
    void onKeyReleased(int keyCode);
    void onTouchResume();
    void onDlgActionOver();
    void onWinDlgActionOver();
    void onGameOverDlgActionOver();

    // ---- statics shared by every screen: board/game_scene.cpp ----
    static bool blPause;        // the board ignores input
    static bool blVideo;        // the continue-by-video offer was used in this level
    static px::Sprite* spdlgbk; // the dimmer behind dialogs; cleared when its scene goes

    // ---- board geometry ----
    float cellWidth = 60;
    float cellHeight = 60;
    int boardOriginX = 0; // centre of cell (0, 0) in boardLayer
    int boardOriginY = 0;

    // ---- grids (non-owning; cleared when their node leaves the board) ----
    BoardGrid<FruitMode*> pieces{};
    BoardGrid<FruitBlock*> blocks{};      // land tile on its own, or the ice overlay
    BoardGrid<FruitBlock*> floorBlocks{}; // land tile under an ice overlay
    BoardGrid<int> cellKinds{};

    // -1: not a goal of this level. Entry 0 stays -1; the score goal is targetScore.
    std::array<int, kGoalTypeCount> goalCounts{};

    // ---- level parameters and counters (the values a new board starts with) ----
    int level = 0;
    bool levelPlayable = true; // false when the level's entries leave nothing to play
    int fruitKindCount = 3;
    std::vector<int> fruitKinds; // FruitType 1 to 6, distinct, in drawing order
    int movesLeft = 0;           // or seconds left in a timed level
    bool moveMode = true;        // false: limited by time
    int targetScore = 0;
    int score = 0;
    int starScore = 0;
    int stars = 1;
    int touchCount = 0;
    int busyCount = 0; // board animations in flight
    int clearing = 0;  // 1 while a released link clears, then 2
    int clearEffect = 0;
    int maoGoal = 0;
    int maoCreated = 1; // the collectible laid by the layout counts
    int maoTimer = 0;
    bool maoDue = false;
    bool levelOver = false;
    int shuffleCount = 0; // reshuffles in a row that have not given a link
    float screenScale = 1.0f;
    BoardRandom rng; // seeded per board by the set-up; use rng.next() % choices

    // ---- lists ----
    std::vector<px::RefPtr<FruitMode>> selFruits;
    std::vector<px::RefPtr<FruitMode>> djSelFruits;
    std::vector<px::RefPtr<px::Sprite>> lineSprites;
    std::vector<px::RefPtr<DaoJu>> djIcons;
    std::vector<px::RefPtr<px::Sprite>> djMarks;
    std::vector<px::RefPtr<px::Sprite>> yuanSuFruits;
    // Copies kept alive while a released link clears.
    std::vector<px::RefPtr<FruitMode>> clearFruits;
    std::vector<px::RefPtr<FruitMode>> clearDJFruits;
    std::vector<px::RefPtr<DaoJu>> clearDJIcons;
    std::vector<px::RefPtr<px::Sprite>> selQuans;
    std::vector<px::RefPtr<FruitMode>> yuanSuPoints;
    // The live goal counters on topBar, owned by the scene graph.
    std::vector<FruitMuBiao*> muBiaoVec;
    // Level-1 tutorial cells as (column, row counted from the top).
    std::vector<px::Vec2> helpCells1;
    std::vector<px::Vec2> helpCells2;

    // ---- node references (non-owning; the scene graph owns the nodes) ----
    px::Node* boardLayer = nullptr;
    px::Sprite* targetPanel = nullptr;
    px::Sprite* topBar = nullptr;
    px::Sprite* moveIcon = nullptr;
    px::Sprite* targetIcon = nullptr;
    px::ProgressBar* progressBar = nullptr;
    px::Sprite* starSprite1 = nullptr;
    px::Sprite* starSprite2 = nullptr;
    px::Sprite* starSprite3 = nullptr;
    px::DigitLabel* targetLabel = nullptr;
    px::DigitLabel* scoreLabel = nullptr;
    px::DigitLabel* moveLabel = nullptr;
    px::Sprite* helpSprite1 = nullptr;
    px::Sprite* helpSprite2 = nullptr;
    // Kept so that destruction can take it off the dispatcher even after the scene was cleaned up.
    px::RefPtr<px::TouchListener> touchListener;

  private:
    // board/game_scene_setup.cpp, board_fill.cpp, goal_counters.cpp, presentation/tutorial_hints.cpp
    void addSceneNodes();
    void registerInput();
    void centreOnUsedCells();
    void placeCell(int col, int row, int code);
    FruitBlock* addBlock(FruitType type, int hits, int col, int row, int z);
    void addGoalCounters();
    void runHelpHint(const std::string& banner, const std::vector<px::Vec2>& cells);
};

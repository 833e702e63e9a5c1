// A headless engine with the game's sprite sheets, starting a board scene for a stored level.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "board/board_seed.h"
#include "board/game_scene.h"
#include "launch/content_set.h"
#include "launch/design_size.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/storage/settings_store.h"
#include "support/headless_game.h"

class BoardSceneTest : public ::testing::Test {
  protected:
    // The intro: 0.2 s in, 0.4 s of shaking, 1.2 s of rest, 0.2 s out.
    static constexpr float kIntroSeconds = 2.0f;

    // The design laid out for the frame as the start-up handler lays it out.
    explicit BoardSceneTest(px::Size frame = {480, 800}) : game(frame) {
        px::director().setDesignResolution(launch::fitDesignToFrame(frame), px::FitPolicy::ShowAll);
        launch::useContentSetForFrame();
        for (const char* sheet : {"menu.plist", "dlg.plist", "ui.plist", "effect.plist", "sprite.plist"})
            px::frames().addSpriteFramesWithFile(sheet);
        game.takeLog();
    }

    // Stores the level, fixes the board's seed, and runs a new board scene for one frame.
    GameScene* startLevel(int level, uint32_t seed = 1) {
        px::settings().setInteger(saved::kCurrentLevel, level);
        board_seed::fixFirst(game.engine(), seed);
        px::Scene* scene = GameScene::createScene();
        if (!scene) return nullptr;
        game.runScene(scene);
        return dynamic_cast<GameScene*>(scene->getChildren().front().get());
    }

    // Where a player touches to hit the board node at this boardLayer position.
    static px::Vec2 onScreen(const GameScene& board, px::Vec2 inBoard) {
        return board.boardLayer->convertToWorldSpace(inBoard);
    }

    px::testing::HeadlessGame game;
};

// The kept picture: frames of the real screens that redraw only their changed areas look exactly like
// frames drawn whole, and a screen at rest with a small animation redraws a small part of itself.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/board_seed.h"
#include "board/fruit_mode.h"
#include "board/game_scene.h"
#include "launch/content_set.h"
#include "launch/design_size.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/director.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/sdl/sdl_kept_frame.h"
#include "screens/menu_scene.h"
#include "support/headless_game.h"
#include "tools/testkit/board_editing.h"
#include "tools/testkit/recording_host.h"

namespace {

struct Case {
    const char* name;
    px::Size frame;
    // The most of the frame any one frame at rest may redraw. Where every picture is scaled, the software
    // renderer takes whole pictures, the background among them.
    double atRestShare;
};

class KeptFrame : public testing::TestWithParam<Case> {
  protected:
    KeptFrame() : game(GetParam().frame) {
        game.engine().setHost(std::make_unique<RecordingHost>());
        px::director().setDesignResolution(launch::fitDesignToFrame(GetParam().frame),
                                           px::FitPolicy::ShowAll);
        launch::useContentSetForFrame();
        for (const char* sheet : {"menu.plist", "dlg.plist", "ui.plist", "effect.plist", "sprite.plist"})
            px::frames().addSpriteFramesWithFile(sheet);
        const px::Size frame = GetParam().frame;
        // The kept picture's format when there is no window; blending rounds a little differently in others.
        for (px::SdlSurfacePtr* s : {&surface, &whole})
            s->reset(SDL_CreateRGBSurfaceWithFormat(0, int(frame.width), int(frame.height), 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        wholeRenderer.reset(SDL_CreateSoftwareRenderer(whole.get()));
    }
    ~KeptFrame() override { GameScene::blPause = false; }

    // Steps the running screen frame by frame; each kept frame must equal the frame drawn whole.
    void expectSameAsWholeFrames(int frames) {
        px::SdlQuadRenderer quads(renderer.get());
        px::SdlKeptFrame kept(renderer.get(), quads);
        px::SdlQuadRenderer wholeQuads(wholeRenderer.get());
        px::Director& director = px::director();
        const long framePixels = long(surface->w) * surface->h;
        long mostDrawn = 0;
        for (int i = 0; i < frames; ++i) {
            game.stepFrames(1);
            const px::DrawList& list = director.buildDrawList();
            ASSERT_TRUE(kept.update(list, px::PixelMapping::of(director)));
            kept.show();
            SDL_RenderFlush(renderer.get());
            if (i == 0)
                EXPECT_EQ(kept.lastDrawnPixels(), framePixels) << "the first frame is drawn whole";
            else
                mostDrawn = std::max(mostDrawn, kept.lastDrawnPixels());
            wholeQuads.draw(list, px::PixelMapping::of(director));
            SDL_RenderFlush(wholeRenderer.get());
            long differing = 0;
            for (int y = 0; y < surface->h; ++y)
                differing += std::memcmp(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                                         static_cast<const uint8_t*>(whole->pixels) + y * whole->pitch,
                                         size_t(surface->w) * 4) != 0;
            ASSERT_EQ(differing, 0) << "rows differ from the whole drawing at frame " << i;
        }
        EXPECT_GT(mostDrawn, 0) << "the screen was meant to move";
        EXPECT_LE(double(mostDrawn) / double(framePixels), GetParam().atRestShare);
    }

    px::testing::HeadlessGame game;
    px::SdlSurfacePtr surface, whole;
    px::SdlRendererPtr renderer, wholeRenderer;
};

TEST_P(KeptFrame, TheMenusBreathingPlayButtonRedrawsItselfOnly) {
    game.runScene(MenuScene::createScene());
    game.advance(1.0f);
    expectSameAsWholeFrames(45);
}

TEST_P(KeptFrame, ABoardAtRestWithEveryBoosterKindRedrawsTheirCellsOnly) {
    saved::setCurrentLevel(2);
    board_seed::fixFirst(game.engine(), 1);
    auto* board =
        dynamic_cast<GameScene*>(game.runScene(GameScene::createScene())->getChildren().front().get());
    ASSERT_NE(board, nullptr);
    game.advance(2.1f);
    // Pulsing line boosters, a turning area booster and the colour booster, in far corners of the board.
    const struct {
        int col, row;
        FruitDaoJu kind;
    } boosters[] = {{1, 1, DaoJuHeng}, {5, 5, DaoJuShu}, {1, 5, DaoJuZhouWei}, {5, 1, DaoJuTongSe}};
    for (const auto& b : boosters) {
        ASSERT_TRUE(board_editing::replacePiece(*board, b.col, b.row, FruitType(1 + b.col / 2)));
        board->pieces[size_t(b.col)][size_t(b.row)]->SetDaoJu(b.kind, false);
    }
    game.advance(1.0f); // past the boosters' creation effect
    expectSameAsWholeFrames(60);
}

INSTANTIATE_TEST_SUITE_P(Frames, KeptFrame,
                         testing::Values(Case{"design", {480, 800}, 0.25}, Case{"phone", {1080, 1920}, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The desktop window on SDL's dummy video driver: the decoded copy of a picture goes once it is uploaded,
// which is at the first frame after it is loaded, and a screenshot of the window still shows the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL_image.h>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/resources/texture_cache.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_render_view.h"
#include "test_textures.h"

namespace {

TEST(SdlRenderView, DropsDecodedPixelsOnceUploadedAndStillTakesScreenshots) {
    setenv("SDL_VIDEODRIVER", "dummy", 1), setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        px::SdlVideo video;
        ASSERT_TRUE(video.ready()) << video.error();
        px::EngineOptions options;
        options.contentRoot = POMELIX_CONTENT_DIR;
        options.backend = std::make_unique<px::SdlBackend>(px::SdlBackendOptions{{240, 400}});
        px::Engine engine(std::move(options));
        px::Director& director = engine.director();
        director.setView(engine.backend().createView("view test"));
        ASSERT_NE(director.getView(), nullptr);
        director.setDesignResolution({240, 400}, px::FitPolicy::ShowAll);
        px::Scene* scene = px::Scene::create();
        px::RefPtr<px::Texture> checker(sdltest::checker());
        px::Sprite* sprite = px::Sprite::createWithTexture(checker.get());
        sprite->setPosition(120, 200);
        sprite->setScale(2);
        scene->addChild(sprite);
        director.runWithScene(scene);
        director.update(1.0f / 60);
        director.drawFrame();
        EXPECT_TRUE(checker->pixels().empty());
        // A loaded picture that nothing draws yet is uploaded and let go of at the next frame all the same.
        px::Texture* loaded = engine.textures().addImage("menu.png");
        ASSERT_NE(loaded, nullptr);
        EXPECT_FALSE(loaded->pixels().empty());
        engine.loop().runOneFrame(); // its window events asked for a redraw
        px::Texture* later = engine.textures().addImage("loading.png");
        ASSERT_NE(later, nullptr);
        director.update(1.0f / 60);
        director.drawFrame(); // an unchanged picture, but a load since the last one
        EXPECT_TRUE(loaded->pixels().empty());
        EXPECT_TRUE(later->pixels().empty());
        EXPECT_GT(loaded->width(), 0);

        const auto file = std::filesystem::path(testing::TempDir()) / "pomelix-window-shot.png";
        ASSERT_TRUE(director.getView()->screenshot(director.buildDrawList(), director, file.string()));
        px::SdlSurfacePtr shot(IMG_Load(file.c_str()));
        ASSERT_TRUE(shot);
        px::SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
        const auto at = [&](int x, int y) {
            const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            return px::Color4B{p[0], p[1], p[2], p[3]};
        };
        // The checker spans 56..184 x 136..264; its blue corner square is at its top left.
        const px::Color4B blue = at(70, 150), black = at(10, 10);
        EXPECT_EQ((std::vector<int>{blue.r, blue.g, blue.b}), (std::vector<int>{40, 80, 255}));
        EXPECT_EQ((std::vector<int>{black.r, black.g, black.b}), (std::vector<int>{0, 0, 0}));
        std::filesystem::remove(file);
    }
    unsetenv("SDL_VIDEODRIVER"), unsetenv("SDL_AUDIODRIVER");
}

} // namespace

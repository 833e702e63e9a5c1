// Screenshots of a small scene drawn by the software renderer, against stored pictures: turned, scaled,
// faded, tinted, additive and progress-bar sprites over solid layers, at the design size and letterboxed.
#include <gtest/gtest.h>

#include "platform/app/director.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/widgets/progress_bar.h"
#include "support/golden_image.h"
#include "support/headless_game.h"
#include "test_textures.h"

namespace {

// The sprite is returned after joining the parent, so a caller can turn, scale or tint it in the
// same statement. The parent holds it from then on.
px::Sprite* place(px::Node* parent, px::Texture* texture, px::Vec2 at) {
    px::Sprite* sprite = px::Sprite::createWithTexture(texture);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

void buildScene(px::Scene* scene) {
    scene->addChild(px::ColorLayer::create({30, 40, 70, 255}));
    scene->addChild(px::ColorLayer::create({255, 255, 255, 255}, 180, 90)); // a light patch to fade over
    // The layer just added is the last child, so back() reaches it; another addChild in between
    // would move the wrong node.
    scene->getChildren().back()->setPosition(0, 515);
    px::Texture* checker = sdltest::checker();

    place(scene, checker, {90, 700});
    place(scene, checker, {240, 700})->setRotation(30);
    place(scene, checker, {390, 690})->setScale(1.6f, 1.2f);
    place(scene, checker, {90, 560})->setOpacity(96);
    px::Sprite* glow = place(scene, checker, {240, 560});
    glow->setBlendMode(px::BlendMode::Additive);
    place(scene, checker, {390, 560})->setColor({0, 255, 128});

    // Sixteen texels blown up: crisp squares with nearest filtering. (SDL's software renderer draws a
    // 2 x 2 picture as one colour, so the smallest is 4 x 4.)
    px::Texture* tiny = sdltest::makeTexture("tiny", 4, 4, [](int x, int y) {
        // Texels with an odd x + y are white. The others have a green of 100, 140, 180 or 220 by
        // column, so a mirrored or shifted picture would show.
        return (x + y) % 2 ? px::Color4B{255, 255, 255, 255} : px::Color4B{0, uint8_t(100 + 40 * x), 90, 255};
    });
    tiny->setNearestFilter(true);
    // Four texels at scale 20 make a square 80 units wide, large enough for smoothed edges to be
    // noticed.
    place(scene, tiny, {120, 380})->setScale(20);
    px::Sprite* turned = place(scene, checker, {360, 380});
    turned->setRotation(-45);
    turned->setScale(0.8f);
    turned->setFlippedX(true);

    px::Texture* bar = sdltest::makeTexture("bar", 300, 24, [](int x, int) {
        // Red rises from 60 to 254 and blue falls from 255 to 56 across the 300 columns. The
        // values stay within a byte, and the colour at the cut shows how much of the bar is drawn.
        return px::Color4B{uint8_t(60 + x * 195 / 300), 200, uint8_t(255 - x * 200 / 300), 255};
    });
    scene->addChild(px::ColorLayer::create({0, 0, 0, 160}, 320, 44));
    // The backing covers x 80 to 400 and y 178 to 222, so its middle is (240, 200), where the bar
    // is placed. The 300 x 24 bar leaves a border of 10 on each side.
    scene->getChildren().back()->setPosition(80, 178);
    px::ProgressBar* progress = px::ProgressBar::create(px::Sprite::createWithTexture(bar));
    // With the midpoint on the left edge and change along x only, the bar fills from the left at
    // full height. At 40 percent, 120 of its 300 units show.
    progress->setMidpoint({0, 0.5f});
    progress->setBarChangeRate({1, 0});
    progress->setPercentage(40);
    progress->setPosition(240, 200);
    scene->addChild(progress);
}

class GoldenScreenshot : public testing::TestWithParam<px::Size> {};

TEST_P(GoldenScreenshot, MatchesTheStoredPicture) {
    const px::Size frame = GetParam();
    px::testing::HeadlessGame game(frame);
    buildScene(game.runScene());
    px::Director& director = game.engine().director();
    const px::SdlSurfacePtr picture = px::renderToSurface(director.buildDrawList(), director);
    // The picture is read just below, so a failed render has to end the test here.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, int(frame.width));
    // Each frame size has its own stored picture, such as scene_480x800, because the letterboxed
    // result differs.
    const std::string name =
        "scene_" + std::to_string(int(frame.width)) + "x" + std::to_string(int(frame.height));
    const std::string fault = golden::compare(picture.get(), name);
    EXPECT_TRUE(fault.empty()) << fault;
}

// The square frame shows the whole 480 x 800 design at half size, 240 x 400, which leaves a strip
// of 80 on the left and on the right.
INSTANTIATE_TEST_SUITE_P(Frames, GoldenScreenshot, testing::Values(px::Size{480, 800}, px::Size{400, 400}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

TEST(Screenshot, WritesAPngOrSaysWhyNot) {
    px::testing::HeadlessGame game({120, 200});
    buildScene(game.runScene());
    px::Director& director = game.engine().director();
    const auto file = std::filesystem::path(testing::TempDir()) / "pomelix-shot.png";
    // A picture left by an earlier run would let the size check pass without a new file; removing
    // one that is not there does no harm.
    std::filesystem::remove(file);
    EXPECT_TRUE(px::writeScreenshotPng(director.buildDrawList(), director, file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    // Messages from the successful write are dropped, so the log read after the failed one holds
    // only its own line.
    game.takeLog();
    EXPECT_FALSE(px::writeScreenshotPng(director.getDrawList(), director, "/no/such/folder/shot.png"));
    const auto lines = game.takeLog();
    // The count is asserted before the first line is read, since indexing an empty list would be
    // undefined.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/no/such/folder/shot.png"), std::string::npos);
}

} // namespace

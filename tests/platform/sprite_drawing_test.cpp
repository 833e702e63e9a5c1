// What sprites put in the draw list: corners, texture coordinates of packed frames, flips and batches.
#include <gtest/gtest.h>

#include "platform/app/director.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "support/headless_game.h"

namespace px {
namespace {

class SpriteDrawing : public ::testing::Test {
  protected:
    const DrawQuad& drawOnly(Sprite* sprite) {
        scene->removeAllChildren();
        scene->addChild(sprite);
        const DrawList& list = game.engine().director().buildDrawList();
        EXPECT_EQ(list.size(), 1u);
        return list.quads().front();
    }

    testing::HeadlessGame game;
    Scene* scene = game.runScene();
    RefPtr<Texture> sheet = Texture::create("sheet", 100, 50, std::vector<uint8_t>(100 * 50 * 4));
};

void expectCorner(const DrawVertex& v, Vec2 position, Vec2 uv) {
    EXPECT_NEAR(v.position.x, position.x, 1e-4);
    EXPECT_NEAR(v.position.y, position.y, 1e-4);
    EXPECT_NEAR(v.uv.x, uv.x, 1e-4);
    EXPECT_NEAR(v.uv.y, uv.y, 1e-4);
}

TEST_F(SpriteDrawing, ATrimmedFrameSitsInsideItsOriginalSize) {
    // 20 x 10 drawn from (10, 5), trimmed out of a 40 x 30 picture, 4 right and 2 up of centre.
    auto* sprite = Sprite::createWithSpriteFrame(
        SpriteFrame::create(sheet.get(), {{10, 5}, {20, 10}}, false, {4, 2}, {40, 30}));
    EXPECT_EQ(sprite->getContentSize(), (Size{40, 30}));
    sprite->setPosition(100, 100); // anchor at the centre: the picture spans (80, 85) to (120, 115)
    const DrawQuad& quad = drawOnly(sprite);
    EXPECT_EQ(quad.texture, sheet.get());
    expectCorner(quad.vertices[0], {94, 97}, {0.1f, 0.3f});
    expectCorner(quad.vertices[2], {114, 107}, {0.3f, 0.1f});
}

TEST_F(SpriteDrawing, RotatedAndFlippedFramesMapTheirCorners) {
    // Packed a quarter turn clockwise: a 20 x 10 picture occupies 10 x 20 texture pixels at (0, 0).
    auto* frame = SpriteFrame::create(sheet.get(), {{0, 0}, {20, 10}}, true);
    auto* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint({0, 0});
    const DrawQuad& rotated = drawOnly(sprite);
    expectCorner(rotated.vertices[0], {0, 0}, {0, 0});     // bottom-left: the region's top-left
    expectCorner(rotated.vertices[1], {20, 0}, {0, 0.4f}); // bottom-right: down the region's left edge
    expectCorner(rotated.vertices[3], {0, 10}, {0.1f, 0}); // top-left: along the region's top edge

    auto* plain = Sprite::createWithTexture(sheet.get());
    plain->setAnchorPoint({0, 0});
    plain->setFlippedX(true);
    const DrawQuad& flipped = drawOnly(plain);
    expectCorner(flipped.vertices[0], {0, 0}, {1, 1});
    expectCorner(flipped.vertices[2], {100, 50}, {0, 0});
}

TEST_F(SpriteDrawing, BatchesAreRunsOfTextureAndBlend) {
    RefPtr<Texture> other = Texture::create("other", 1, 1, std::vector<uint8_t>(4));
    auto add = [&](Texture* texture, BlendMode blend) {
        auto* sprite = Sprite::createWithTexture(texture);
        sprite->setBlendMode(blend);
        scene->addChild(sprite);
    };
    add(sheet.get(), BlendMode::Alpha);
    add(sheet.get(), BlendMode::Alpha);
    add(other.get(), BlendMode::Alpha);
    add(other.get(), BlendMode::Additive);
    add(sheet.get(), BlendMode::Alpha);
    const DrawList& list = game.engine().director().buildDrawList();
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(list.batchCount(), 4u);
}

} // namespace
} // namespace px

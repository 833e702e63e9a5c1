// Digit labels: glyph cells of a strip (rows included), their quads and size, and rotated strips.
#include "platform/widgets/digit_label.h"

#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/resources/sprite_frame_cache.h"
#include "widget_test.h"

namespace {

using px::DigitLabel;

TEST_F(WidgetTest, DigitLabelDrawsOneCellPerCharacterAndSkipsCharactersOutsideTheStrip) {
    addFrame("digits.png", 50, 40); // 5 x 2 cells of 10 x 20: "0".."4" on top, "5".."9" below
    auto* scene = runScene();
    auto* label = DigitLabel::create("07:", "digits.png", 10, 20);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(100, 100);
    scene->addChild(label);
    EXPECT_EQ(label->getContentSize(), (px::Size{30, 20}));

    const auto& quads = drawList().quads();
    ASSERT_EQ(quads.size(), 2u); // ':' lies past the ten cells
    const QuadBox zero = positionBox(quads[0]), seven = positionBox(quads[1]);
    EXPECT_FLOAT_EQ(zero.left, 85);
    EXPECT_FLOAT_EQ(zero.right, 95);
    EXPECT_FLOAT_EQ(zero.bottom, 90);
    EXPECT_FLOAT_EQ(zero.top, 110);
    EXPECT_FLOAT_EQ(seven.left, 95);
    EXPECT_FLOAT_EQ(seven.right, 105);
    const QuadBox zeroUv = uvBox(quads[0]), sevenUv = uvBox(quads[1]);
    EXPECT_FLOAT_EQ(zeroUv.left, 0);
    EXPECT_FLOAT_EQ(zeroUv.right, 0.2f);
    EXPECT_FLOAT_EQ(zeroUv.bottom, 0);
    EXPECT_FLOAT_EQ(zeroUv.top, 0.5f);
    EXPECT_FLOAT_EQ(sevenUv.left, 0.4f); // cell 7: third column of the second row
    EXPECT_FLOAT_EQ(sevenUv.right, 0.6f);
    EXPECT_FLOAT_EQ(sevenUv.bottom, 0.5f);
    EXPECT_FLOAT_EQ(sevenUv.top, 1);

    label->setString("1234");
    EXPECT_EQ(label->getString(), "1234");
    EXPECT_EQ(label->getContentSize(), (px::Size{40, 20}));
    EXPECT_EQ(drawList().size(), 4u);
}

TEST_F(WidgetTest, DigitLabelOfARotatedStripFrameSamplesTheTurnedPixels) {
    // A 50 x 20 strip stored a quarter turn clockwise in a 40 x 100 texture, as sheets pack it.
    auto* texture = px::Texture::create("sheet", 40, 100, std::vector<uint8_t>(40 * 100 * 4, 255));
    px::frames().addSpriteFrame(px::SpriteFrame::create(texture, {{0, 0}, {50, 20}}, true), "turned.png");
    auto* scene = runScene();
    auto* label = DigitLabel::create("1", "turned.png", 10, 20);
    scene->addChild(label);
    const auto& quads = drawList().quads();
    ASSERT_EQ(quads.size(), 1u);
    // The glyph's lower-left corner is its picture's (10, 20), stored at texture pixel (0, 10).
    EXPECT_FLOAT_EQ(quads[0].vertices[0].uv.x, 0);
    EXPECT_FLOAT_EQ(quads[0].vertices[0].uv.y, 0.1f);
    // Its upper-right corner, picture (20, 0), is stored at (20, 20).
    EXPECT_FLOAT_EQ(quads[0].vertices[2].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(quads[0].vertices[2].uv.y, 0.2f);
}

TEST_F(WidgetTest, DigitLabelFaultsAreLoggedOnce) {
    auto* scene = runScene();
    auto* unseen = DigitLabel::create("12", "absent.png", 10, 20);
    ASSERT_NE(unseen, nullptr); // the game goes on setting its text
    EXPECT_EQ(px::takeLogLines().size(), 1u);
    scene->addChild(unseen);
    EXPECT_EQ(drawList().size(), 0u);

    addFrame("digits.png", 50, 40);
    EXPECT_EQ(DigitLabel::create("1", "digits.png", 0, 20), nullptr);
    EXPECT_EQ(px::takeLogLines().size(), 1u);
}

} // namespace

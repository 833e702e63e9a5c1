// The content-set rule: which set a frame gets and how far small frames halve its pictures, and what the
// chosen set does to the pictures the game loads.
#include <gtest/gtest.h>

#include "launch/content_set.h"
#include "launch/design_size.h"
#include "platform/app/director.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/scene/sprite.h"
#include "support/headless_game.h"

namespace {

struct Case {
    px::Size frame;
    const char* folder;
    float pixelsPerUnit;
    float reduction;
};

class ContentSetRule : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(ContentSetRule, PicksTheSetByTheFramesPixelsPerUnit) {
    const Case c = GetParam();
    px::testing::HeadlessGame game(c.frame);
    px::director().setDesignResolution(launch::fitDesignToFrame(c.frame), px::FitPolicy::ShowAll);
    launch::useContentSetForFrame();
    const px::PictureSet& set = px::textures().pictureSet();
    EXPECT_EQ(set.folder(), c.folder);
    EXPECT_EQ(set.pixelsPerUnit(), c.pixelsPerUnit);
    EXPECT_FLOAT_EQ(set.reduction(), c.reduction);

    // Whatever the set, a picture and a sheet frame keep their design sizes.
    px::Sprite* background = px::Sprite::create("gamebk.jpg");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getContentSize(), (px::Size{480, 800}));
    ASSERT_TRUE(px::frames().addSpriteFramesWithFile("ui.plist"));
    px::Sprite* dimmer = px::Sprite::createWithSpriteFrameName("dlgbk.png");
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->getContentSize(), (px::Size{480, 800}));
    px::Sprite* bar = px::Sprite::createWithSpriteFrameName("spding.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), (px::Size{480, 110}));
    EXPECT_FLOAT_EQ(bar->getSpriteFrame()->texture()->texelsPerUnit(), c.pixelsPerUnit * c.reduction);
}

// Frames by the pixels per unit their show-all fit gives: 0.4, 0.6, 0.75, 1, 1.25, 1.35, 2.25, 3.
INSTANTIATE_TEST_SUITE_P(Frames, ContentSetRule,
                         testing::Values(Case{{240, 320}, "", 1, 0.4f}, Case{{288, 480}, "", 1, 0.6f},
                                         Case{{360, 600}, "", 1, 1}, Case{{480, 800}, "", 1, 1},
                                         Case{{600, 1000}, "", 1, 1}, Case{{648, 1152}, "2x", 2, 1},
                                         Case{{1080, 1920}, "2x", 2, 1}, Case{{1440, 2560}, "2x", 2, 1}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.frame.width)) + "x" +
                                    std::to_string(int(info.param.frame.height));
                         });

// The sprite-fitting, menu-item and clock helpers.
#include <gtest/gtest.h>

#include "host/my_class.h"
#include "platform/app/director.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/scene/sprite.h"
#include "support/headless_game.h"

namespace {

// Fixture that gives each test its own headless engine, on which the static MyClass helpers then
// work. A test sets the visible size or registers blank frames first, because the helpers read
// both from the running engine, and then checks the scales, positions or digits they produce.
class MyClassTest : public testing::Test {
  protected:
    px::testing::HeadlessGame game;

    void setVisible(px::Size size) {
        game.engine().director().setDesignResolution(size, px::FitPolicy::ShowAll);
    }
    px::Sprite* sprite(float scaleY = 1) {
        px::Sprite* s = px::Sprite::create();
        s->setScaleY(scaleY);
        return s;
    }
    // Builds the frame in memory, so no picture file is needed. The buffer holds four bytes per
    // pixel, 100×50 giving 20,000, and the frame spans the whole texture, unrotated.
    void addFrame(const std::string& name, px::Size size) {
        px::Texture* texture =
            px::Texture::create(name, int(size.width), int(size.height),
                                std::vector<uint8_t>(size_t(size.width * size.height * 4)));
        game.engine().frames().addSpriteFrame(
            px::SpriteFrame::create(texture, {{0, 0}, size}, false, {}, size), name);
    }
};

// Factors are measured against the 480×800 design: 480/480 = 1 across and 960/800 = 1.2 up.
// Covering takes the larger for both axes, while the XY variant gives each axis its own and so may
// distort the picture.
TEST_F(MyClassTest, FittingOnATallArea) {
    setVisible({480, 960});
    px::Sprite* cover = sprite();
    MyClass::ScaleSprite(cover);
    EXPECT_FLOAT_EQ(cover->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(cover->getScaleY(), 1.2f);
    // Starting at 0.5 makes any write to the vertical scale visible; a sprite at 1 could hide it.
    px::Sprite* across = sprite(0.5f);
    MyClass::ScaleSpriteX(across);
    EXPECT_FLOAT_EQ(across->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(across->getScaleY(), 0.5f) << "the vertical scale is left alone";
    px::Sprite* both = sprite();
    MyClass::ScaleSpriteXY(both);
    EXPECT_FLOAT_EQ(both->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(both->getScaleY(), 1.2f);
}

// Here the width decides: 600/480 = 1.25 against 800/800 = 1. With the tall case above, this rules
// out a fit that follows one fixed axis.
TEST_F(MyClassTest, CoverUsesTheLargerScaleOnAWideArea) {
    setVisible({600, 800});
    px::Sprite* cover = sprite();
    MyClass::ScaleSprite(cover);
    EXPECT_FLOAT_EQ(cover->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(cover->getScaleY(), 1.25f);
}

TEST_F(MyClassTest, ScaledMenuItemKeepsThePressedPictureCentred) {
    addFrame("normal.png", {100, 50});
    addFrame("pressed.png", {100, 50});
    int clicks = 0;
    px::MenuItemSprite* item = MyClass::CreateScaledMenuItem(
        "normal.png", "pressed.png", [&](px::Ref*) { ++clicks; }, 0.9f);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), (px::Size{100, 50}));
    EXPECT_FLOAT_EQ(item->getSelectedImage()->getScale(), 0.9f);
    // At 0.9 the pressed picture measures 90×45 inside the 100×50 item. Half of the leftover 10
    // and 5 goes on each side, hence 5 and 2.5.
    EXPECT_FLOAT_EQ(item->getSelectedImage()->getPositionX(), 5);
    EXPECT_FLOAT_EQ(item->getSelectedImage()->getPositionY(), 2.5f);
    item->activate();
    EXPECT_EQ(clicks, 1);

    // Neither a null callback nor a scale of zero prevents the item from being built.
    px::MenuItemSprite* hidden = MyClass::CreateScaledMenuItem("normal.png", "pressed.png", nullptr, 0);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FLOAT_EQ(hidden->getSelectedImage()->getScale(), 0) << "shows nothing while held";
    // A frame name that was never registered yields null, not an item without a picture.
    EXPECT_EQ(MyClass::CreateScaledMenuItem("missing.png", "pressed.png", nullptr, 1), nullptr);
}

// std::tm counts years from 1900 and months from 0. With tm_isdst at -1, mktime works out daylight
// saving itself, and going through local time keeps the expected digits the same in any time zone.
std::time_t localMoment(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900, local.tm_mon = month - 1, local.tm_mday = day;
    local.tm_hour = hour, local.tm_min = minute, local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST_F(MyClassTest, LocationTimeIsTheLocalHourAsDigits) {
    const std::time_t newYearsEve = localMoment(2024, 12, 31, 23, 59);
    std::time_t now = newYearsEve;
    // The clock captures now by reference, so the later assignments move the engine's time without
    // installing it again.
    fixWallClock(game.engine(), [&] { return now; });
    EXPECT_EQ(MyClass::getLocationTime(), 2024123123);
    // One minute past 23:59 changes year, month, day and hour together: 2024-12-31 23 becomes
    // 2025-01-01 00.
    now += 60;
    EXPECT_EQ(MyClass::getLocationTime(), 2025010100);
    now = localMoment(2024, 3, 5, 14, 27);
    EXPECT_EQ(MyClass::getLocationTime(), 2024030514);
    now = localMoment(2024, 3, 5, 14, 59) + 59;
    EXPECT_EQ(MyClass::getLocationTime(), 2024030514) << "minutes and seconds are dropped";
}

} // namespace

// Progress displays and the bar widget: the cropped quad at chosen percentages, and the progress actions.
#include "platform/widgets/progress_bar.h"

#include "platform/actions/progress_actions.h"
#include "platform/widgets/loading_bar.h"
#include "widget_test.h"

namespace {

using px::ProgressBar;

// Checks how much of a bar's picture is drawn at a given percentage, for ProgressBar, for the
// actions that change its percentage over time, and for LoadingBar. The parameterised test sets
// one BarCase and measures the resulting quad both on screen and in texture coordinates, so a bar
// that squeezed its picture instead of cropping it would fail. The action test reuses makeBar from
// the same fixture.
struct BarCase {
    float percent;
    float shownPercent; // after clamping
};

class ProgressBarTest : public WidgetTest, public ::testing::WithParamInterface<BarCase> {
  protected:
    // A 200 x 20 bar filling from the left, its left end at (50, 100).
    ProgressBar* makeBar() {
        addFrame("bar.png", 200, 20);
        auto* scene = runScene();
        auto* bar = ProgressBar::create(px::Sprite::createWithSpriteFrameName("bar.png"));
        // Midpoint x 0 holds the left end still, and the change rate (1, 0) lets the width alone
        // follow the percentage.
        bar->setMidpoint({0, 1});
        bar->setBarChangeRate({1, 0});
        bar->setAnchorPoint({0, 0.5f});
        bar->setPosition(50, 100);
        scene->addChild(bar);
        return bar;
    }
};

TEST_P(ProgressBarTest, ShowsTheLeftPartCroppedNotScaled) {
    auto* bar = makeBar();
    bar->setPercentage(GetParam().percent);
    const float fraction = GetParam().shownPercent / 100;
    EXPECT_FLOAT_EQ(bar->getPercentage(), GetParam().shownPercent);
    const auto& quads = drawList().quads();
    // An empty bar draws no quad at all, so the test has to leave before quads[0]. The cases 0 and
    // -5 end here.
    if (fraction == 0) {
        EXPECT_TRUE(quads.empty());
        return;
    }
    ASSERT_EQ(quads.size(), 1u);
    const QuadBox where = positionBox(quads[0]), uv = uvBox(quads[0]);
    EXPECT_FLOAT_EQ(where.left, 50);
    // At 37 percent the right edge is 50 + 200 * 0.37 = 124, and the picture is read up to u 0.37.
    EXPECT_FLOAT_EQ(where.right, 50 + 200 * fraction);
    EXPECT_FLOAT_EQ(where.bottom, 90);
    EXPECT_FLOAT_EQ(where.top, 110);
    EXPECT_FLOAT_EQ(uv.left, 0);
    EXPECT_FLOAT_EQ(uv.right, fraction);
    EXPECT_FLOAT_EQ(uv.bottom, 0);
    EXPECT_FLOAT_EQ(uv.top, 1);
}

INSTANTIATE_TEST_SUITE_P(Percentages, ProgressBarTest,
                         ::testing::Values(BarCase{0, 0}, BarCase{37, 37}, BarCase{100, 100},
                                           BarCase{152, 100}, BarCase{-5, 0}));

// A plain TEST_F on a parameterised fixture: it runs once and must not call GetParam().
TEST_F(ProgressBarTest, ProgressActionsRunFromTheGivenOrThePresentPercentage) {
    auto* bar = makeBar();
    bar->runAction(px::ProgressFromTo::create(10, 100, 0));
    step(300); // 5 s of the 10 s countdown
    EXPECT_NEAR(bar->getPercentage(), 50, 0.01);
    // Otherwise the countdown's remaining 5 s would keep overwriting the percentages set below.
    bar->stopAllActions();

    bar->setPercentage(20);
    bar->runAction(px::ProgressTo::create(1.2f, 100));
    // 36 frames are 0.6 s, half of the 1.2 s: 20 + 80 / 2 = 60.
    step(36);
    EXPECT_NEAR(bar->getPercentage(), 60, 0.01);
    step(36);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

TEST_F(WidgetTest, LoadingBarFillsFromTheEndItsDirectionNames) {
    addFrame("loading.png", 200, 20);
    auto* scene = runScene();
    auto* bar = px::LoadingBar::create("loading.png", 25);
    bar->setPosition(100, 100); // centred: spans 0 to 200
    scene->addChild(bar);
    EXPECT_EQ(bar->getContentSize(), (px::Size{200, 20}));

    QuadBox where = positionBox(drawList().quads().at(0));
    EXPECT_FLOAT_EQ(where.left, 0);
    EXPECT_FLOAT_EQ(where.right, 50);

    bar->setDirection(px::LoadingBar::Direction::Right);
    const auto& quad = drawList().quads().at(0);
    where = positionBox(quad);
    // A quarter of 200 is 50, now measured from the right end at 200, showing the last quarter of
    // the picture.
    EXPECT_FLOAT_EQ(where.left, 150);
    EXPECT_FLOAT_EQ(where.right, 200);
    EXPECT_FLOAT_EQ(uvBox(quad).left, 0.75f);
    EXPECT_FLOAT_EQ(uvBox(quad).right, 1);
}

} // namespace

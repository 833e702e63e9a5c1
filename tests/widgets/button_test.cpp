// Node-file buttons: pressed picture and zoom while held, clicks on release inside, paused director.
#include "platform/widgets/button.h"

#include "platform/app/director.h"
#include "widget_test.h"

namespace {

// Drives one button through the touch path and checks what is drawn and when the click listener
// runs. SetUp registers both pictures, puts the button in the running scene and has the listener
// record each sender in senders_. The tests then touch in world coordinates and read back the draw
// list or senders_. The button has to stay the one thing drawn, because drawnBox expects a single
// quad.
class ButtonTest : public WidgetTest {
  protected:
    // A 100 x 40 button centred at (240, 400), zooming by -0.1 as the game asks.
    void SetUp() override {
        addFrame("bt1.png", 100, 40);
        addFrame("bt2.png", 100, 40);
        scene_ = runScene();
        button_ = px::Button::create("bt1.png", "bt2.png");
        button_->setPressedActionEnabled(true);
        button_->setZoomScale(-0.1f);
        button_->addClickEventListener([this](px::Ref* sender) { senders_.push_back(sender); });
        button_->setPosition(240, 400);
        scene_->addChild(button_);
    }

    // With nothing drawn the EXPECT fails but an empty box comes back, so the test goes on without
    // reading past the end.
    QuadBox drawnBox() {
        const auto& quads = drawList().quads();
        EXPECT_EQ(quads.size(), 1u);
        return quads.empty() ? QuadBox{} : positionBox(quads[0]);
    }

    px::Scene* scene_ = nullptr;
    px::Button* button_ = nullptr;
    std::vector<px::Ref*> senders_;
};

TEST_F(ButtonTest, ShrinksWhileHeldAndClicksOnReleaseInside) {
    EXPECT_EQ(button_->getContentSize(), (px::Size{100, 40}));
    // 40 right of and 10 above the centre: inside the resting box (50, 20) and the shrunken one
    // (45, 18) alike.
    touchDown({280, 410});
    EXPECT_TRUE(button_->isHighlighted());
    QuadBox held = drawnBox(); // the pressed picture, 90 x 36 about the centre
    // Half of 90 x 36 about (240, 400): 240 - 45 = 195, 240 + 45 = 285, 400 - 18 = 382, 400 + 18 =
    // 418.
    EXPECT_FLOAT_EQ(held.left, 195);
    EXPECT_FLOAT_EQ(held.right, 285);
    EXPECT_FLOAT_EQ(held.bottom, 382);
    EXPECT_FLOAT_EQ(held.top, 418);
    EXPECT_FLOAT_EQ(button_->getScale(), 1); // the button's own scale stays the pop-in's
    EXPECT_TRUE(senders_.empty());

    touchUp({280, 410});
    ASSERT_EQ(senders_.size(), 1u);
    EXPECT_EQ(senders_[0], button_);
    const QuadBox released = drawnBox();
    EXPECT_FLOAT_EQ(released.left, 190);
    EXPECT_FLOAT_EQ(released.right, 290);
}

TEST_F(ButtonTest, ReleaseOutsideDoesNotClick) {
    touchDown({280, 410});
    touchMove({400, 700});
    EXPECT_FALSE(button_->isHighlighted());
    EXPECT_FLOAT_EQ(drawnBox().left, 190);
    touchUp({400, 700});
    EXPECT_TRUE(senders_.empty());
}

TEST_F(ButtonTest, WorksWhileTheDirectorIsPaused) {
    engine_.director().pause();
    touchDown({240, 400});
    step(); // a paused frame steps no action: the zoom must already show
    EXPECT_FLOAT_EQ(drawnBox().left, 195);
    touchUp({240, 400});
    step();
    EXPECT_FLOAT_EQ(drawnBox().left, 190);
    EXPECT_EQ(senders_.size(), 1u);
}

TEST_F(ButtonTest, DisabledHiddenOrShrunkToNothingClaimsNoTouch) {
    int reachedBelow = 0;
    px::RefPtr<px::TouchListener> below = px::TouchListener::create();
    below->onTouchBegan = [&](px::Touch*) { return ++reachedBelow, true; };
    px::events().addEventListenerWithFixedPriority(below.get(), 1);

    button_->setEnabled(false);
    touchDown({240, 400});
    touchUp({240, 400});
    // Each state is undone before the next, so each touch is refused for one reason alone.
    button_->setEnabled(true);
    button_->setScale(0); // before its pop-in
    touchDown({240, 400});
    touchUp({240, 400});
    button_->setScale(1);
    scene_->setVisible(false);
    touchDown({240, 400});
    touchUp({240, 400});
    // One touch each for the disabled button, the zero scale and the hidden scene.
    EXPECT_EQ(reachedBelow, 3);
    EXPECT_TRUE(senders_.empty());
}

} // namespace

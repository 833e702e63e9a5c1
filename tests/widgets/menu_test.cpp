// Menus of two-picture items: the selected picture while held, firing on release inside, swallowing.
#include "platform/widgets/menu.h"

#include "platform/app/director.h"
#include "widget_test.h"

namespace {

using px::Vec2;

// Checks how a menu handles touches, using one item and a second listener on a backdrop behind it.
// SetUp adds the backdrop before the menu, so the menu lies above it and is offered a touch first.
// A touch the menu leaves alone raises reachedBelow_, and an item that fires appends itself to
// senders_. The tests read those two records, the visibility of the item's pictures and the draw
// list.
class MenuTest : public WidgetTest {
  protected:
    // A 100 x 50 item centred at (200, 300) whose pressed picture is scaled 0.9 about its centre.
    void SetUp() override {
        addFrame("normal.png", 100, 50);
        addFrame("pressed.png", 100, 50);
        scene_ = runScene();
        below_ = px::TouchListener::create();
        below_->onTouchBegan = [this](px::Touch*) { return ++reachedBelow_, true; };
        // A plain node draws nothing, so the quad counts stay those of the item; it just gives the
        // listener a place in the scene graph.
        auto* backdrop = px::Node::create();
        scene_->addChild(backdrop);
        px::events().addEventListenerWithSceneGraphPriority(below_.get(), backdrop);

        auto* pressed = px::Sprite::createWithSpriteFrameName("pressed.png");
        pressed->setScale(0.9f);
        // Scaling takes 10 x 5 off the 100 x 50 picture; moving it by half of that, (5, 2.5),
        // brings it back to the item's centre.
        pressed->setPosition(5, 2.5f);
        item_ = px::MenuItemSprite::create(px::Sprite::createWithSpriteFrameName("normal.png"), pressed,
                                           [this](px::Ref* sender) { senders_.push_back(sender); });
        item_->setPosition(200, 300);
        menu_ = px::Menu::create({item_});
        menu_->setPosition(0, 0);
        scene_->addChild(menu_);
    }

    px::Scene* scene_ = nullptr;
    px::Menu* menu_ = nullptr;
    px::MenuItemSprite* item_ = nullptr;
    px::RefPtr<px::TouchListener> below_;
    int reachedBelow_ = 0;
    std::vector<px::Ref*> senders_;
};

TEST_F(MenuTest, HeldItemShowsItsSelectedPictureAndFiresOnReleaseInside) {
    touchDown({210, 310});
    EXPECT_TRUE(item_->isSelected());
    EXPECT_FALSE(item_->getNormalImage()->isVisible());
    EXPECT_TRUE(item_->getSelectedImage()->isVisible());
    const auto& quads = drawList().quads();
    ASSERT_EQ(quads.size(), 1u);
    const QuadBox held = positionBox(quads[0]); // 90 x 45, still centred on the item
    // 200 - 45 = 155, 200 + 45 = 245 and 300 - 22.5 = 277.5.
    EXPECT_FLOAT_EQ(held.left, 155);
    EXPECT_FLOAT_EQ(held.right, 245);
    EXPECT_FLOAT_EQ(held.bottom, 277.5f);
    EXPECT_TRUE(senders_.empty());

    touchUp({210, 310});
    ASSERT_EQ(senders_.size(), 1u);
    EXPECT_EQ(senders_[0], item_);
    EXPECT_TRUE(item_->getNormalImage()->isVisible());
    EXPECT_FALSE(item_->getSelectedImage()->isVisible());
    EXPECT_EQ(reachedBelow_, 0); // the menu swallowed the touch it claimed
}

TEST_F(MenuTest, ReleaseOutsideTheItemFiresNothing) {
    touchDown({210, 310});
    touchMove({400, 600});
    EXPECT_FALSE(item_->isSelected());
    touchUp({400, 600});
    EXPECT_TRUE(senders_.empty());
    touchDown({210, 310});
    touchUp({400, 600}); // lifted elsewhere without a move in between
    EXPECT_TRUE(senders_.empty());

    // Coming back onto the item before lifting still counts.
    touchDown({210, 310});
    // Leaving the item deselects it but does not end the touch: the menu has to go on following it
    // for the return to count.
    touchMove({400, 600});
    touchMove({220, 290});
    touchUp({220, 290});
    EXPECT_EQ(senders_.size(), 1u);
}

TEST_F(MenuTest, TouchesOffTheItemsOrOnHiddenOrDisabledOnesPassBelow) {
    touchDown({20, 20});
    touchUp({20, 20});
    item_->setEnabled(false);
    touchDown({210, 310});
    touchUp({210, 310});
    item_->setEnabled(true);
    menu_->setVisible(false);
    touchDown({210, 310});
    touchUp({210, 310});
    // One touch each for the empty corner, the disabled item and the hidden menu.
    EXPECT_EQ(reachedBelow_, 3);
    EXPECT_TRUE(senders_.empty());
}

TEST_F(MenuTest, ItemsRespondWhileTheDirectorIsPausedAndOpacityCascades) {
    engine_.director().pause();
    touchDown({210, 310});
    touchUp({210, 310});
    EXPECT_EQ(senders_.size(), 1u);

    menu_->setOpacity(128);
    // The menu's opacity has to pass through the item to its normal picture, whose quad carries it
    // as alpha.
    EXPECT_EQ(drawList().quads().at(0).color.a, 128);
}

} // namespace

// The piece classes: touch reports, pictures by state, block hits and goal counters.
#include <memory>

#include "board_scene_fixture.h"
#include "platform/app/notification_center.h"

namespace {

// Tests the piece classes one by one on a running scene that is otherwise empty. The fixture
// listens for three notifications and files each post with the object it carries, so a test can
// touch the screen or update a node and then count who reported what. Pieces that need touches or
// game time are added to the running scene first; those asked just for a name or a picture are
// not.
class Pieces : public BoardSceneTest {
  protected:
    Pieces() {
        // addPiece adds to the director's running scene, so one has to run before the first test
        // body starts.
        game.runScene();
        for (const char* name : {"CLICKDOT", "CLICKEND", "FruitBlockRemove"})
            px::notifications().addObserver(listener.get(), name, [this, name](px::Ref* object) {
                posts.push_back({name, object});
            });
    }
    // The callbacks capture this and write to posts. The destructor body runs before the members
    // are destroyed, so no callback can reach a dead vector.
    ~Pieces() override { px::notifications().removeAllObservers(listener.get()); }

    FruitMode* addPiece(FruitType type, px::Vec2 at) {
        FruitMode* piece = FruitMode::create(type);
        piece->setPosition(at);
        px::director().getRunningScene()->addChild(piece);
        return piece;
    }
    // Compares the object by address, so that two pieces of the same type are told apart.
    size_t postsOf(const std::string& name, const px::Ref* object) const {
        return std::count_if(posts.begin(), posts.end(),
                             [&](const auto& post) { return post.first == name && post.second == object; });
    }

    // Serves as the identity under which the callbacks are registered, which lets the destructor
    // remove them with one call.
    px::RefPtr<px::Node> listener{px::Node::create()};
    std::vector<std::pair<std::string, px::Ref*>> posts;
};

struct TouchCase {
    FruitType type;
    bool locked;
    bool reports;
};

class PieceTouch : public Pieces, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(PieceTouch, TouchInsideReportsOnlyForTouchablePieces) {
    const TouchCase& c = GetParam();
    FruitMode* piece = addPiece(c.type, {200, 200});
    piece->locked = c.locked;
    game.touchDown(0, {205, 195});
    // Both points lie on the piece, so the touch down and the move give one CLICKDOT each, hence
    // the 2 below.
    game.touchMove(0, {210, 200});
    EXPECT_EQ(postsOf("CLICKDOT", piece), c.reports ? 2u : 0u);
    game.touchUp(0, {210, 200});
    EXPECT_EQ(postsOf("CLICKEND", piece), 1u); // whatever the type
}

// Type 3 is a fruit like 1 and 6 and fails to report just because it is locked; the last three are
// refused for their type while unlocked.
INSTANTIATE_TEST_SUITE_P(
    Types, PieceTouch,
    ::testing::Values(TouchCase{FruitType(1), false, true}, TouchCase{FruitType(6), false, true},
                      TouchCase{FruitType(12), false, true}, TouchCase{FruitType(3), true, false},
                      TouchCase{FruitTypePlaceholder, false, false}, TouchCase{FruitTypeMao, false, false},
                      TouchCase{FruitTypeNiKuan, false, false}));

TEST_F(Pieces, DragOntoAPieceReportsItAndEveryPieceHearsTheRelease) {
    FruitMode* left = addPiece(FruitType(2), {100, 300});
    FruitMode* right = addPiece(FruitType(2), {300, 300});
    game.touchDown(0, {200, 500}); // on neither
    EXPECT_TRUE(posts.empty());
    // The touch began outside both pieces, so a piece must test each move itself and not rely on
    // having been touched first. A link grows this way during a drag.
    game.touchMove(0, {300, 300});
    EXPECT_EQ(postsOf("CLICKDOT", right), 1u);
    EXPECT_EQ(postsOf("CLICKDOT", left), 0u);
    game.touchUp(0, {300, 300});
    EXPECT_EQ(postsOf("CLICKEND", left), 1u);
    EXPECT_EQ(postsOf("CLICKEND", right), 1u);
}

TEST_F(Pieces, UnlockedPieceReportsAgain) {
    FruitMode* piece = addPiece(FruitType(4), {200, 200});
    piece->locked = true;
    game.tap({200, 200});
    EXPECT_EQ(postsOf("CLICKDOT", piece), 0u);
    piece->locked = false;
    game.tap({200, 200});
    // The count is 1, not 2: the tap made while the piece was locked is not reported late.
    EXPECT_EQ(postsOf("CLICKDOT", piece), 1u);
}

TEST_F(Pieces, NothingIsMadeOfKindZero) {
    EXPECT_EQ(FruitMode::create(FruitTypeNone), nullptr);
    EXPECT_EQ(FruitBlock::create(FruitTypeNone, 1), nullptr);
    EXPECT_EQ(FruitMuBiao::create(FruitTypeNone, 3, 0), nullptr);
    // Here the booster kind is the zero; the valid fruit type beside it does not help.
    EXPECT_EQ(DaoJu::create(DaoJuNone, FruitType(1)), nullptr);
}

TEST_F(Pieces, PictureNamesFollowTypeAndBooster) {
    FruitMode* piece = FruitMode::create(FruitType(7));
    // The plain picture takes the type as it is, while the selected one pads it to two digits: 7
    // gives sel07.png and 11 gives sel11.png.
    EXPECT_EQ(piece->getImgName(), "fruit7.png");
    EXPECT_EQ(piece->getSelImgName(), "sel07.png");
    piece->SetDaoJu(DaoJuTongSe);
    // This booster replaces both names whatever the fruit type, so the type can no longer be read
    // from the picture.
    EXPECT_EQ(piece->getImgName(), "color.png");
    EXPECT_EQ(piece->getSelImgName(), "color2.png");
    EXPECT_EQ(FruitMode::create(FruitTypePlaceholder)->getImgName(), "fruit1.png");
    EXPECT_EQ(FruitMode::create(FruitType(11))->getSelImgName(), "sel11.png");
    EXPECT_EQ(FruitMode::create(FruitTypeNiKuan)->getSelImgName(), "");
    EXPECT_EQ(DaoJu::create(DaoJuZhouWei, FruitType(3))->getImgName(), "djzhouwei4.png");
    EXPECT_EQ(DaoJu::create(DaoJuShu, FruitType(3))->getImgName(), "hengxiao3.png");
}

TEST_F(Pieces, SelectionPulsesUntilStopped) {
    FruitMode* piece = addPiece(FruitType(1), {200, 200});
    piece->SetDaoJu(DaoJuHeng, true);
    ASSERT_TRUE(piece->getChildByTag(FruitMode::kDaoJuTag));
    piece->SelectRunDongHua();
    // Hidden here so that StopAll has something to bring back.
    piece->SetDJVisible(false);
    game.advance(0.2f);
    EXPECT_NEAR(piece->getScale(), 1.2f, 1e-3);
    // Ending the action alone would leave the piece at the 1.2 it has reached, so the scale has to
    // be set back as well, along with the flag and the overlay.
    piece->StopAll();
    EXPECT_FALSE(piece->selected);
    EXPECT_EQ(piece->getScale(), 1.0f);
    EXPECT_EQ(piece->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(piece->getChildByTag(FruitMode::kDaoJuTag)->isVisible());
}

// The first three fields are checked right after SetDaoJu. The last two say what happens around
// the creation effect: whether one runs, and whether the overlay can be seen once it is over.
struct BoosterLook {
    FruitDaoJu kind;
    std::string overlay;
    float rotation;
    bool effect; // the creation effect plays
    bool shownAfter;
};

class BoosterOverlay : public Pieces, public ::testing::WithParamInterface<BoosterLook> {};

TEST_P(BoosterOverlay, CreationEffectEndsInTheKindsLook) {
    const BoosterLook& c = GetParam();
    FruitMode* piece = addPiece(FruitType(3), {200, 200});
    piece->SetDaoJu(c.kind, false);
    px::Sprite* overlay = dynamic_cast<px::Sprite*>(piece->getChildByTag(FruitMode::kDaoJuTag));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->getSpriteFrame(), px::frames().getSpriteFrameByName(c.overlay));
    EXPECT_EQ(overlay->getRotation(), c.rotation);
    EXPECT_EQ(overlay->getLocalZOrder(), 1);
    const px::Size size = piece->getContentSize();
    EXPECT_EQ(overlay->getPosition(), (px::Vec2{size.width / 2, size.height / 2}));
    // While the effect plays the piece has two children, the effect's node and the overlay, which
    // stays hidden until the effect ends. A kind without an effect has just the overlay, visible
    // at once.
    EXPECT_EQ(piece->getChildrenCount(), c.effect ? 2u : 1u);
    EXPECT_EQ(overlay->isVisible(), !c.effect);
    if (c.kind == DaoJuTongSe) { // the piece turns at once, not when the effect ends
        EXPECT_EQ(piece->getSpriteFrame(), px::frames().getSpriteFrameByName("color.png"));
    }

    game.advance(0.75f); // 12 frames of 0.06 s
    // The effect lasts 12 * 0.06 = 0.72 s, so by 0.75 s its node must be gone and the overlay
    // alone remains.
    EXPECT_EQ(piece->getChildrenCount(), 1u);
    EXPECT_EQ(overlay->isVisible(), c.shownAfter);
    if (c.kind == DaoJuTongSe) {
        // The overlay is flattened as well as hidden, since the piece itself now wears the colour
        // picture.
        EXPECT_EQ(overlay->getScaleX(), 0);
    }
    const bool line = c.kind == DaoJuHeng || c.kind == DaoJuShu;
    // The two line kinds and DaoJuZhouWei keep moving after the effect; the other two must be at
    // rest.
    EXPECT_EQ(overlay->getNumberOfRunningActions() > 0, line || c.kind == DaoJuZhouWei);
    if (line) { // squeezed to 0.6 across in 0.7 s, at 0.8 the other way
        // The squeeze began at 0.72 s and has run for 0.03 s; another 0.68 s makes 0.71 s, just
        // past its 0.7 s turning point, which is why the tolerance is 0.02.
        game.advance(0.68f);
        EXPECT_NEAR(overlay->getScaleX(), 0.6f, 0.02f);
        EXPECT_NEAR(overlay->getScaleY(), 0.8f, 0.02f);
    }
}

// DaoJuShu has no overlay picture of its own: it shows the one of DaoJuHeng turned by 90 degrees,
// so changing that picture changes both.
INSTANTIATE_TEST_SUITE_P(Kinds, BoosterOverlay,
                         ::testing::Values(BoosterLook{DaoJuHeng, "hengxiao3.png", 0, true, true},
                                           BoosterLook{DaoJuShu, "hengxiao3.png", 90, true, true},
                                           // Nothing awards it; it has no effect and shows at once.
                                           BoosterLook{DaoJuHengShu, "djhengshu.png", 0, false, true},
                                           BoosterLook{DaoJuZhouWei, "djzhouwei3.png", 0, true, true},
                                           BoosterLook{DaoJuTongSe, "color.png", 0, true, false}));

TEST_F(Pieces, LandTileOfTwoHitsChangesPictureThenAsksToGo) {
    FruitBlock* land = FruitBlock::create(FruitTypeLand, 2);
    EXPECT_EQ(land->getImgByCount(), "land2.png");
    land->Update();
    EXPECT_EQ(land->getImgByCount(), "land1.png");
    EXPECT_EQ(land->getSpriteFrame(), px::frames().getSpriteFrameByName("land1.png"));
    EXPECT_EQ(postsOf("FruitBlockRemove", land), 0u);
    // The block does not take itself away. With its last hit it posts itself as the object and
    // leaves the removal to a listener; this fixture just records the post.
    land->Update();
    EXPECT_EQ(postsOf("FruitBlockRemove", land), 1u);
}

TEST_F(Pieces, CounterOfNothingIsAlreadyWonWithoutItsTick) {
    FruitMuBiao* counter = FruitMuBiao::create(FruitTypeIce, 0, 0);
    EXPECT_TRUE(counter->IsWin());
    EXPECT_EQ(counter->countLabel->getString(), "0");
    // The tick comes with the hit that reaches zero, so a counter created at zero keeps showing
    // its number.
    EXPECT_FALSE(counter->tick->isVisible());
}

TEST_F(Pieces, CounterCountsDownToItsTick) {
    for (FruitType type : {FruitType(1), FruitTypeMao}) {
        FruitMuBiao* counter = FruitMuBiao::create(type, 2, 0);
        px::director().getRunningScene()->addChild(counter);
        // SetAddFen takes one off the count, 2 to 1 to 0, and at 0 the tick replaces the label.
        counter->SetAddFen();
        EXPECT_EQ(counter->countLabel->getString(), "1");
        // Collectibles have their own pulse on arrival, none here.
        EXPECT_EQ(counter->icon->getNumberOfRunningActions(), type == FruitTypeMao ? 0u : 1u);
        EXPECT_FALSE(counter->IsWin());
        counter->SetAddFen();
        EXPECT_TRUE(counter->IsWin());
        EXPECT_TRUE(counter->tick->isVisible());
        EXPECT_FALSE(counter->countLabel->isVisible());
    }
}

struct CounterLook {
    FruitType type;
    // With 1 the count stands right of the icon after a colon, as ":7"; with 0 it sits near the
    // icon's lower edge as a plain "7".
    int mode;
    float iconScale;
    float labelLift; // top bar: the label's centre above the icon's unscaled bottom edge
    std::string text;
};

class CounterLayout : public Pieces, public ::testing::WithParamInterface<CounterLook> {};

TEST_P(CounterLayout, IconScaleAndCountPlaceFollowTheMode) {
    const CounterLook& c = GetParam();
    FruitMuBiao* counter = FruitMuBiao::create(c.type, 7, c.mode);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->icon->getPosition(), (px::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(counter->icon->getScale(), c.iconScale);
    const px::Size icon = counter->icon->getContentSize();
    // The expected label place is derived from the icon's size, so an icon without a picture has
    // to stop the test here.
    ASSERT_GT(icon.height, 0);
    // The icon is centred on the counter's origin, so its bottom edge is at -height / 2. An icon
    // 60 high with a lift of 12 puts the label at 12 - 30 = -18. The content size ignores the
    // icon's scale, so changing the scale must not move the label.
    const px::Vec2 labelAt =
        c.mode == 1 ? px::Vec2{icon.width / 2 + 10, 0} : px::Vec2{0, c.labelLift - icon.height / 2};
    EXPECT_EQ(counter->countLabel->getPosition(), labelAt);
    EXPECT_EQ(counter->countLabel->getString(), c.text);
    EXPECT_FLOAT_EQ(counter->countLabel->getScale(), 0.8f);
    EXPECT_EQ(counter->countLabel->getAnchorPoint(), (px::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(counter->tick->getPosition(), (px::Vec2{5, -15}));
    EXPECT_FALSE(counter->tick->isVisible());
}

// The rows of mode 1 leave labelLift at 0 because it is not read there. The scale depends on type
// and mode together: FruitTypeLand keeps 0.5 in both, FruitTypeNiKuan goes from 0.48 to 0.6.
INSTANTIATE_TEST_SUITE_P(Types, CounterLayout,
                         ::testing::Values(CounterLook{FruitType(1), 0, 0.65f, 12, "7"},
                                           CounterLook{FruitType(6), 0, 0.65f, 12, "7"},
                                           CounterLook{FruitTypeMao, 0, 0.65f, 8, "7"},
                                           CounterLook{FruitTypeLand, 0, 0.5f, 14, "7"},
                                           CounterLook{FruitTypeIce, 0, 0.5f, 14, "7"},
                                           CounterLook{FruitTypeNiKuan, 0, 0.48f, 15, "7"},
                                           CounterLook{FruitType(2), 1, 0.6f, 0, ":7"},
                                           CounterLook{FruitTypeLand, 1, 0.5f, 0, ":7"},
                                           CounterLook{FruitTypeNiKuan, 1, 0.6f, 0, ":7"}));

} // namespace

// SDL input to engine touches: window pixels to design coordinates at non-default sizes, one engine touch
// per finger, the mouse as one more finger, and the back key.
#include <gtest/gtest.h>

#include <vector>

#include "launch/design_size.h"
#include "platform/app/director.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener.h"
#include "platform/sdl/sdl_input.h"
#include "support/headless_game.h"

namespace {

// Feeds hand-built SDL events straight into the input translator and checks the touches and keys
// that come out of the engine's dispatcher. A test first calls open, which builds a headless game
// and registers listeners that append to the lists of seen touches and keys. The finger, mouse and
// key helpers then each build one event and return whether the translator took it as input.
// Expected positions are in design units with y growing upwards, while SDL's y grows downwards.
struct Seen {
    char phase; // b, m, e
    int id;
    px::Vec2 at;
};

class SdlInputTest : public testing::Test {
  protected:
    void open(px::Size frame, px::Size design) {
        game = std::make_unique<px::testing::HeadlessGame>(frame);
        game->engine().director().setDesignResolution(design, px::FitPolicy::ShowAll);
        game->runScene();
        auto* listener = px::TouchListener::create();
        listener->onTouchBegan = [this](px::Touch* t) {
            // The comma lets one statement record the touch and return true, which claims it;
            // without the claim the moves and the end would not reach this listener.
            return seen.push_back({'b', t->id, t->location}), true;
        };
        listener->onTouchMoved = [this](px::Touch* t) { seen.push_back({'m', t->id, t->location}); };
        listener->onTouchEnded = [this](px::Touch* t) { seen.push_back({'e', t->id, t->location}); };
        game->engine().events().addEventListenerWithFixedPriority(listener, 1);
        auto* keys = px::KeyListener::create();
        keys->onKeyReleased = [this](int code) { this->keys.push_back(code); };
        game->engine().events().addEventListenerWithFixedPriority(keys, 2);
        this->frame = frame;
    }
    bool finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        // Finger positions are fractions of the window, 0 to 1, so they need no pixel scale. A
        // test that leaves windowPoints at zero gets a window whose points and pixels are the same
        // size.
        return input.handle(e, windowPoints.width > 0 ? windowPoints : frame, frame);
    }
    bool mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
            // A motion event carries a mask of held buttons instead of one button, so passing 0 as
            // the button describes a mouse moving with nothing pressed.
            e.motion.state = button == SDL_BUTTON_LEFT ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        return input.handle(e, windowPoints.width > 0 ? windowPoints : frame, frame);
    }
    bool keyUp(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = key;
        return input.handle(e, frame, frame);
    }
    void expectSeen(size_t index, char phase, int id, px::Vec2 at) {
        // The assertion leaves this helper before an index past the end is read, but the calling
        // test goes on; callers that need the exact count assert it themselves.
        ASSERT_LT(index, seen.size());
        EXPECT_EQ(seen[index].phase, phase) << index;
        EXPECT_EQ(seen[index].id, id) << index;
        EXPECT_NEAR(seen[index].at.x, at.x, 0.01) << index;
        EXPECT_NEAR(seen[index].at.y, at.y, 0.01) << index;
    }

    std::unique_ptr<px::testing::HeadlessGame> game;
    px::SdlInput input;
    px::Size frame;
    px::Size windowPoints;
    std::vector<Seen> seen;
    std::vector<int> keys;
};

TEST_F(SdlInputTest, FingersOnATallPhoneLandInTheFittedDesignArea) {
    open({1080, 1920}, launch::fitDesignToFrame({1080, 1920})); // 480 x 853.33, no borders
    EXPECT_TRUE(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    EXPECT_TRUE(finger(SDL_FINGERMOTION, 7, 0, 0));
    EXPECT_TRUE(finger(SDL_FINGERUP, 7, 1, 1));
    ASSERT_EQ(seen.size(), 3u);
    // The scale is 1080 / 480 = 2.25, so the middle pixel (540, 960) becomes (240, 426.67). The
    // window's top left then maps to the full design height and its bottom right to y 0.
    expectSeen(0, 'b', 0, {240, 426.667f});
    expectSeen(1, 'm', 0, {0, 853.333f});
    expectSeen(2, 'e', 0, {480, 0});
}

TEST_F(SdlInputTest, TheMouseInALetterboxedHighDensityWindowIsOneMoreFinger) {
    open({800, 800}, {480, 800}); // the design area is pixels 160..640 across
    windowPoints = {400, 400};    // two pixels per window point
    EXPECT_TRUE(mouse(SDL_MOUSEBUTTONDOWN, 80, 0));
    EXPECT_TRUE(mouse(SDL_MOUSEMOTION, 200, 200));
    EXPECT_FALSE(mouse(SDL_MOUSEMOTION, 210, 210, 0)) << "no button held: not a touch";
    EXPECT_TRUE(mouse(SDL_MOUSEBUTTONUP, 40, 200));
    ASSERT_EQ(seen.size(), 3u);
    // The design fits at scale 1. Window point 80 is pixel 160, the left edge of the design area,
    // so x is 0; point 40 is pixel 80, which gives 80 - 160 = -80 for the lift.
    expectSeen(0, 'b', 0, {0, 800});
    expectSeen(1, 'm', 0, {240, 400});
    expectSeen(2, 'e', 0, {-80, 400}); // on the left border, outside the design area
}

TEST_F(SdlInputTest, EveryFingerIsItsOwnTouchAndFreedIdsAreReused) {
    open({480, 800}, {480, 800});
    finger(SDL_FINGERDOWN, 100, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 200, 0.75f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // Lifting finger 100 frees id 0, which finger 300 takes, while finger 200 keeps id 1
    // throughout. Its move to 0.8 of 480 lands at x 384.
    finger(SDL_FINGERUP, 100, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 300, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 200, 0.8f, 0.5f);
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].id, 0);
    EXPECT_EQ(seen[1].id, 1);
    EXPECT_EQ(seen[2].id, 2) << "the mouse";
    expectSeen(3, 'e', 0, {120, 400});
    expectSeen(4, 'b', 0, {240, 400});
    expectSeen(5, 'm', 1, {384, 400});
}

TEST_F(SdlInputTest, SyntheticAndOtherButtonEventsAreNotTouches) {
    open({480, 800}, {480, 800});
    // SDL can mirror the mouse as a finger and a finger as the mouse, marking the copies with
    // these device ids. Taking both would turn one press into two touches.
    EXPECT_FALSE(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_FALSE(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(finger(SDL_FINGERUP, 9, 0.5f, 0.5f)) << "a lift without a press is input, but no touch";
    EXPECT_TRUE(seen.empty());
}

TEST_F(SdlInputTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    open({480, 800}, {480, 800});
    EXPECT_TRUE(keyUp(SDLK_ESCAPE));
    EXPECT_TRUE(keyUp(SDLK_AC_BACK));
    EXPECT_FALSE(keyUp(SDLK_SPACE));
    EXPECT_EQ(keys, (std::vector<int>{px::kKeyBack, px::kKeyBack}));
}

} // namespace

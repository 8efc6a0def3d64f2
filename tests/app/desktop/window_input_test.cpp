/*
 * Feeds hand-made SDL events to WindowInput and reads the result from the scene's input, with no
 * window or event loop. Mouse positions go in as window points and touches as fractions of the
 * window; both come out as pixels counted from the bottom. State builds up within a test, so the
 * order of events matters: a finger that is down keeps the pointer until it lifts. Feed returns
 * true when a key asks to leave.
 */
#include "app/desktop/window_input.h"

#include <gtest/gtest.h>

#include "app/desktop/ad_painter.h"
#include "engine/scene/scene.h"

namespace app {
namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union and its motion and button parts are laid out differently, so only the
    // part that fits the type is filled.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = which;
    }
    return event;
}

// SDL gives touches as fractions from 0 to 1, counted from the top left; the id tells one finger
// from another.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.fingerId = id;
    return event;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

class WindowInputTest : public testing::Test {
protected:
    // A high-DPI window: 270 x 480 points, 540 x 960 pixels.
    WindowInputTest() {
        scene_.input().SetScreenSize(540, 960);
        input_.SetSizes(270, 480, 540, 960);
    }
    bool Feed(const SDL_Event& event) { return input_.Feed(event, scene_, ads_); }
    const engine::Input& game() const { return scene_.input(); }

    engine::Scene scene_;
    AdPainter ads_;
    WindowInput input_;
};

TEST_F(WindowInputTest, TheMouseIsMappedFromPointsToPixelsCountedFromTheBottom) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 30));
    EXPECT_TRUE(game().GetMouseButton());
    // Two pixels to a point: 10 becomes 20, and 30 from the top becomes 60, which is 900 from the
    // bottom.
    EXPECT_EQ(game().mousePosition(), glm::vec2(20, 960 - 60));
    Feed(Mouse(SDL_MOUSEMOTION, 135, 240));
    EXPECT_EQ(game().mousePosition(), glm::vec2(270, 480));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 270, 480));
    EXPECT_FALSE(game().GetMouseButton());
    EXPECT_EQ(game().mousePosition(), glm::vec2(540, 0));
}

TEST_F(WindowInputTest, ATouchIsTheFingerAndItsMouseCopyIsIgnored) {
    Feed(Finger(SDL_FINGERDOWN, 0.25f, 0.75f));
    EXPECT_TRUE(game().GetMouseButton());
    // 0.25 of 540 is 135; 0.75 of 960 is 720 from the top, so 240 from the bottom.
    EXPECT_EQ(game().mousePosition(), glm::vec2(135, 240));
    // The copies SDL makes of the touch change nothing.
    Feed(Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_TOUCH_MOUSEID));
    Feed(Mouse(SDL_MOUSEMOTION, 0, 0, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(game().GetMouseButton());
    EXPECT_EQ(game().mousePosition(), glm::vec2(135, 240));
    Feed(Finger(SDL_FINGERMOTION, 0.5f, 0.5f));
    EXPECT_EQ(game().mousePosition(), glm::vec2(270, 480));
    Feed(Finger(SDL_FINGERUP, 0.5f, 0.25f));
    EXPECT_FALSE(game().GetMouseButton());
    EXPECT_EQ(game().mousePosition(), glm::vec2(270, 720));
}

TEST_F(WindowInputTest, ASecondFingerDoesNotMoveOrLiftTheFirst) {
    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1));
    Feed(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2));
    Feed(Finger(SDL_FINGERMOTION, 0.2f, 0.2f, 2));
    Feed(Finger(SDL_FINGERUP, 0.2f, 0.2f, 2));
    EXPECT_TRUE(game().GetMouseButton());
    EXPECT_EQ(game().mousePosition(), glm::vec2(270, 480));
    // Nor does the mouse while the finger is down.
    Feed(Mouse(SDL_MOUSEMOTION, 0, 0));
    EXPECT_EQ(game().mousePosition(), glm::vec2(270, 480));
}

TEST_F(WindowInputTest, KeysReachTheGameInLowerCaseAndEscapeAsksToLeave) {
    EXPECT_FALSE(Feed(Key(SDLK_a)));
    EXPECT_TRUE(game().GetKeyDown('a'));
    // A capital code, which must arrive as the small letter.
    EXPECT_FALSE(Feed(Key('M')));
    EXPECT_TRUE(game().GetKeyDown('m'));
    // A held key's repeats are not presses of their own.
    scene_.input().EndFrame();
    // 's' has not been pressed before, so a key down seen here could come only from the repeat.
    Feed(Key(SDLK_s, true));
    EXPECT_FALSE(game().GetKeyDown('s'));
    EXPECT_TRUE(Feed(Key(SDLK_ESCAPE)));
    // The code SDL sends for Android's back button.
    EXPECT_TRUE(Feed(Key(SDLK_AC_BACK)));
}

}  // namespace
}  // namespace app

// The screen layout at window sizes other than the 9:16 design: it keeps its fractions of the
// layout's frame (the height, or on a narrower window the design's shape across its width) and
// stays centred; no control falls off an edge.

#include "game/scene/screen_centring.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/screen_layout.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;

namespace {

struct ScreenCentringTest : GameTest {
    GameTestScene test{Levels(1)};
    game::UiManager& ui = *test.game().uiManager();

    engine::Rect2D LevelLabel() {
        return ui.levelText->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    }
};

}  // namespace

TEST_F(ScreenCentringTest, TheLayoutStaysCentredAndKeepsItsHeightFractionsAtAnySize) {
    struct Size {
        int width, height;
    };
    test.scene().input().SetScreenSize(540, 960);
    test.Frames(1);
    // Measured against the full 960 pixels without asking FrameOf. The loop starts with 540 x 960
    // again, so it also checks that the frame agrees with this plain fraction at the design size.
    const float fractionAtDesign = LevelLabel().center().y / 960.0f;
    for (Size size : {Size{540, 960}, Size{1080, 960}, Size{720, 1280}, Size{800, 1000},
                      Size{450, 960}, Size{480, 1040}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        test.scene().input().SetScreenSize(size.width, size.height);
        test.Frames(1);
        engine::Rect2D label = LevelLabel();
        const auto frame = game::ScreenLayout::FrameOf(float(size.width), float(size.height));
        EXPECT_NEAR(label.center().x, size.width / 2.0f, 1.0f);
        // The position is taken from the frame's bottom and divided by the frame's height, not the
        // window's, so that sizes of other shapes compare with the design. The tolerance of 0.002
        // is about 1.9 pixels in a frame 960 high.
        EXPECT_NEAR((label.center().y - frame.bottom) / frame.height, fractionAtDesign, 0.002f);
    }
}

TEST_F(ScreenCentringTest, EveryShownControlStaysInsideWindowsOfEveryShape) {
    struct Size {
        const char* name;
        int width, height;
    };
    // The third is narrower than the first two: 400 / 1000 is 0.4, against 0.5625 for 9:16 and
    // about 0.46 for 9:19.5.
    const Size sizes[] = {{"9:16", 540, 960},
                          {"9:19.5", 480, 1040},
                          {"narrower still", 400, 1000},
                          {"3:4", 720, 960},
                          {"landscape", 960, 540}};
    for (bool playing : {false, true}) {
        // The start screen is measured at all five sizes first, then the game starts once and the
        // same sizes are measured in play.
        if (playing) test.game().gameManager()->StartGame();
        for (const Size& size : sizes) {
            SCOPED_TRACE(std::string(size.name) + (playing ? ", in play" : ", start screen"));
            test.scene().input().SetScreenSize(size.width, size.height);
            // The new size shows in the layout only after a frame has run.
            test.Frames(1);
            // Counts the buttons really measured, so that a search that finds none cannot pass.
            int seen = 0;
            for (engine::UiButton* button : test.scene().FindObjectsOfType<engine::UiButton>()) {
                auto* rect = button->GetComponent<engine::RectTransform>();
                // Buttons with no rectangle or no name are passed over and not counted.
                if (!rect || button->gameObject().name().empty()) continue;
                SCOPED_TRACE(button->gameObject().name());
                const engine::Rect2D shown = rect->screenRect();
                EXPECT_GE(shown.min.x, -0.5f);
                EXPECT_LE(shown.max.x, size.width + 0.5f);
                EXPECT_GE(shown.min.y, -0.5f);
                EXPECT_LE(shown.max.y, size.height + 0.5f);
                ++seen;
            }
            // The start screen's and the heads-up band's controls at least.
            EXPECT_GE(seen, 4);
        }
    }
}

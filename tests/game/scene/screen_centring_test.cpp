// The screen layout at window sizes other than the 9:16 design: it keeps its fractions of the
// height and stays centred across the width.

#include "game/scene/screen_centring.h"

#include <gtest/gtest.h>

#include "engine/present/rect_transform.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"
#include "game/scene/game_test_scene.h"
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
    // The label's height fraction at 540 x 960 is the reference for the sizes below.
    const float fractionAtDesign = LevelLabel().center().y / 960.0f;
    // 1080 x 960 changes only the width, 720 x 1280 keeps 9:16 at a larger scale, and 800 x 1000
    // and 450 x 960 are wider and narrower than the design.
    for (Size size : {Size{540, 960}, Size{1080, 960}, Size{720, 1280}, Size{800, 1000},
                      Size{450, 960}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        test.scene().input().SetScreenSize(size.width, size.height);
        // The new size is measured only after a frame has run with it.
        test.Frames(1);
        engine::Rect2D label = LevelLabel();
        EXPECT_NEAR(label.center().x, size.width / 2.0f, 1.0f);
        // The tolerance is a share of the height: 0.002 of 1280 is about 2.6 pixels.
        EXPECT_NEAR(label.center().y / float(size.height), fractionAtDesign, 0.002f);
    }
}

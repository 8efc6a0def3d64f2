/*
 * Checks how a CanvasScaler turns a screen size into a scale factor and a canvas size, and how
 * that scale carries a RectTransform's rectangle to the screen. The reference size is 1080 x 1920
 * throughout, so a 540 x 960 screen gives 0.5. The scale tests pass screen sizes in directly; the
 * rectangle test sets the size on the scene's input instead.
 */
#include "engine/present/canvas_scaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/present/rect_transform.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

TEST(CanvasScaler, ScaleBlendsWidthAndHeightFitOnALogScale) {
    struct Case {
        glm::vec2 screen;
        float match, expected;
    };
    // A match of 0 follows the width and 1 the height; between them the logarithms are blended.
    // For 1080 x 960 the fits are 1 and 0.5, so halfway gives 2^((0 - 1) / 2) = sqrt(0.5), not the
    // plain mean 0.75. A screen of zero width answers 1, not 0.
    const Case cases[] = {
        {{540, 960}, 0, 0.5f},
        {{540, 960}, 1, 0.5f},
        {{1080, 960}, 0, 1.0f},
        {{1080, 960}, 1, 0.5f},
        {{1080, 960}, 0.5f, std::sqrt(0.5f)},
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
        {{0, 960}, 0, 1.0f},
    };
    Scene scene;
    auto& scaler = scene.CreateObject("Canvas").AddComponent<CanvasScaler>(glm::vec2(1080, 1920));
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    EXPECT_EQ(scaler.CanvasSize({540, 960}), glm::vec2(1080, 1920));
}

TEST(CanvasScaler, ExpandFitsTheWholeReferenceIntoScreensOfAnyShape) {
    struct Case {
        glm::vec2 screen;
        float expected;
    };
    // The smaller fit wins: 480 x 1040 gives min(0.444, 0.542), so the canvas is 1080 wide and
    // 2340 high, with the spare room in height.
    const Case cases[] = {
        {{540, 960}, 0.5f},            // the reference's shape
        {{480, 1040}, 480.0f / 1080},  // narrower: the width decides
        {{720, 960}, 0.5f},            // wider: the height decides
        {{960, 540}, 540.0f / 1920},
    };
    Scene scene;
    auto& scaler = scene.CreateObject("Canvas").AddComponent<CanvasScaler>(glm::vec2(1080, 1920));
    // The match is not read in this mode.
    scaler.SetMatchWidthOrHeight(1);
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.expected, 1e-6f);
        const glm::vec2 canvas = scaler.CanvasSize(c.screen);
        // The tolerance absorbs float rounding on the axis that fits exactly.
        EXPECT_GE(canvas.x, 1080 - 1e-3f);
        EXPECT_GE(canvas.y, 1920 - 1e-3f);
    }
}

TEST(CanvasScaler, RectanglesMapFromReferencePixelsToTheScreen) {
    Scene scene;
    scene.input().SetScreenSize(540, 960);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<CanvasScaler>(glm::vec2(1080, 1920));
    GameObject& panel = scene.CreateObject("panel", &canvas);
    panel.transform().SetLocalPosition({540, 960, 0});
    GameObject& button = scene.CreateObject("button", &panel);
    auto& rect = button.AddComponent<RectTransform>(glm::vec2(200, 100), glm::vec2(0, 0));
    rect.SetAnchoredPosition({-100, 20});
    // Scaling the panel after placing the button must still move the button's rectangle: left is
    // 540 + 2 * -100 = 340, the width 200 * 2 = 400, and the bottom 960 + 20 = 980. The anchored
    // position stays in the panel's own units.
    panel.transform().SetLocalScale({2, 1, 1});

    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(-100, 20));
    EXPECT_EQ(rect.canvasRect(), (Rect2D{{340, 980}, {740, 1080}}));
    EXPECT_EQ(rect.screenRect(), (Rect2D{{170, 490}, {370, 540}}));
    // The scaler is found two levels up, past the panel, which has none.
    EXPECT_EQ(CanvasScaler::Above(button), canvas.GetComponent<CanvasScaler>());
    EXPECT_EQ(CanvasScaler::Above(scene.CreateObject("loose")), nullptr);
}

}  // namespace
}  // namespace engine

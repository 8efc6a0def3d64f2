#include "game/core/camera_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/present/mesh.h"
#include "engine/present/mesh_filter.h"
#include "engine/present/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "engine/space/virtual_camera.h"
#include "game/board/board_geometry.h"
#include "game/core/board_framing.h"
#include "game/core/game_manager.h"
#include "game/scene/board_builder.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/renderer_extensions.h"
#include "game/shared/screen_layout.h"

using namespace testing_support;
namespace layout = game::ScreenLayout;

namespace {

constexpr float kStep = game::CameraManager::kLensStep;
// The reference's half size: small beside what one step moves the border by.
constexpr float kHalf = 0.002f;
constexpr int kWidth = 540, kHeight = 960;
constexpr float kAspect = float(kWidth) / float(kHeight);

// A camera at the origin looking along +z, its virtual camera, a small box as the reference and
// the fitting, by hand.
struct FittingRig {
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    engine::VirtualCamera* driver = nullptr;
    engine::MeshRenderer* reference = nullptr;
    game::CameraManager* fitting = nullptr;
    int frames = 0;

    FittingRig(bool orthographic, float lens, glm::vec3 referenceAt) {
        scene.input().SetScreenSize(kWidth, kHeight);
        auto& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographic = orthographic;
        auto& driverObject = scene.CreateObject("CM vcam1");
        driver = &driverObject.AddComponent<engine::VirtualCamera>();
        (orthographic ? driver->lens.orthographicSize : driver->lens.fieldOfView) = lens;
        (orthographic ? camera->orthographicSize : camera->fieldOfView) = lens;
        auto& box = scene.CreateObject("reference");
        box.transform().SetPosition(referenceAt);
        box.AddComponent<engine::MeshFilter>(
            std::make_shared<const engine::Mesh>(engine::Mesh::Box(glm::vec3(2 * kHalf))));
        reference = &box.AddComponent<engine::MeshRenderer>();
        fitting = &scene.CreateObject("CameraManager").AddComponent<game::CameraManager>();
        fitting->cameraVM = driver;
        fitting->referanceObject = reference;
        scene.Load();
    }

    float lens() const {
        return camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
    }
    bool Seen() const { return game::RendererExtensions::IsVisibleFrom(*reference, *camera); }
    bool SeenWithLens(float value) {
        float& field = camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
        const float kept = field;
        field = value;
        const bool seen = Seen();
        field = kept;
        return seen;
    }
    // Frames until the fitting ends (it starts before the first).
    void RunFitting() {
        do {
            scene.Frame(1.0 / 60.0);
            ++frames;
        } while (fitting->fitting() && frames < 2000);
    }
};

// The view's right border at distance 10 ahead, for each kind of lens.
float RightBorder(bool orthographic, float lens) {
    if (orthographic) return lens * kAspect;
    return 10 * std::tan(glm::radians(lens) / 2) * kAspect;
}

}  // namespace

TEST(CameraManagerTest,
     TheLensIsSteppedAFrameAtATimeUntilTheReferenceJustLeavesOrJustEntersTheView) {
    struct Case {
        const char* name;
        bool orthographic;
        float lens;
        float referenceX;  // at 10 ahead of the camera
        int steps;         // negative: narrowed
    };
    const Case cases[] = {
        // Exactly at the border: partly in view, so one step narrower and the fit is done.
        {"perspective, exactly at the border", false, 60, RightBorder(false, 60), -1},
        {"orthographic, exactly at the border", true, 2, RightBorder(true, 2), -1},
        // Well outside: widened until it comes into view.
        {"perspective, outside", false, 60, RightBorder(false, 61.05f), 11},
        {"orthographic, outside", true, 2, RightBorder(true, 2.35f), 4},
        // Well inside: narrowed until it leaves.
        {"perspective, inside", false, 60, RightBorder(false, 59.25f), -8},
        {"orthographic, inside", true, 2, RightBorder(true, 1.75f), -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FittingRig rig(c.orthographic, c.lens, {c.referenceX, 0, 10});
        rig.RunFitting();
        EXPECT_FALSE(rig.fitting->fitting());
        EXPECT_EQ(rig.fitting->stepsTaken(), c.steps);
        // One adjustment a frame.
        EXPECT_EQ(rig.frames, std::abs(c.steps));
        EXPECT_NEAR(rig.lens(), c.lens + kStep * c.steps, 1e-4);
        // Narrowed: just out of view, one step wider it was seen. Widened: just in view.
        const bool narrowed = c.steps < 0;
        EXPECT_EQ(rig.Seen(), !narrowed);
        EXPECT_EQ(rig.SeenWithLens(rig.lens() + (narrowed ? kStep : -kStep)), narrowed);
        // The routine has ended: later frames leave the lens alone.
        const float fitted = rig.lens();
        rig.scene.Frame(1.0 / 60.0);
        rig.scene.Frame(1.0 / 60.0);
        EXPECT_EQ(rig.lens(), fitted);
    }
}

TEST(CameraManagerTest, AReferenceNeverSeenStopsTheWideningAtTheWidestLens) {
    // Behind the camera: no lens sees it.
    FittingRig rig(false, 179.0f, {0, 0, -10});
    rig.RunFitting();
    EXPECT_FALSE(rig.fitting->fitting());
    EXPECT_GT(rig.fitting->stepsTaken(), 0);
    EXPECT_LE(rig.lens(), game::CameraManager::kWidestFieldOfView);
    EXPECT_GT(rig.lens() + kStep, game::CameraManager::kWidestFieldOfView);
    EXPECT_FALSE(rig.Seen());
}

namespace {

struct Window {
    const char* name;
    int width, height;
};
const Window kWindows[] = {
    {"9:16", 540, 960}, {"9:19.5", 480, 1040}, {"3:4", 720, 960}, {"landscape", 960, 540}};

bool InWindow(glm::vec2 point, const Window& window) {
    constexpr float kPixel = 1.0f;
    return point.x >= -kPixel && point.x <= window.width + kPixel && point.y >= -kPixel &&
           point.y <= window.height + kPixel;
}

}  // namespace

TEST(CameraManagerTest, FittedAtStartUpTheBoardAndTheButtonsStayWholeInWindowsOfEveryShape) {
    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    constexpr int kBoardWidth = 14, kBoardHeight = 9;
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        GameTestOptions options;
        options.levels = {
            MakeLevel("Level_Test", FilledPicture(kBoardWidth, kBoardHeight, colours::Red))};
        options.levels[0].picture.pixels[0] = colours::Blue;
        options.screenWidth = window.width;
        options.screenHeight = window.height;
        GameTestScene run(std::move(options));
        auto* fitting = run.scene().FindObjectOfType<game::CameraManager>();
        ASSERT_NE(fitting, nullptr);
        // The framing put the reference on the border before the first frame: one step narrower
        // and the fit is done.
        EXPECT_FALSE(fitting->fitting());
        EXPECT_EQ(fitting->stepsTaken(), -1);
        run.game().gameManager()->StartGame();
        run.Frames(2);
        engine::Camera& camera = *run.game().mainCamera();
        EXPECT_NEAR(camera.fieldOfView, 60 - kStep, 1e-4);

        // The framing followed the fitted lens: the plate fills the board area, every edge in
        // view.
        const game::BoardGeometry board(kBoardWidth, kBoardHeight);
        const glm::vec3 centre = board.PinAreaCentre(game::BoardFraming::kPlateTop);
        const glm::vec3 half = board.PlateExtent() / 2.0f;
        const glm::vec2 low = run.game().ScreenPointOf(centre - glm::vec3(half.x, 0, half.z));
        const glm::vec2 high = run.game().ScreenPointOf(centre + glm::vec3(half.x, 0, half.z));
        const layout::Frame frame = layout::FrameOf(float(window.width), float(window.height));
        const float margin = layout::kBoardSideMargin * frame.width;
        EXPECT_GE(low.x, margin - 1.5f);
        EXPECT_LE(high.x, window.width - margin + 1.5f);
        EXPECT_GE(low.y, frame.YFromTop(layout::kBoardAreaBottom) - 1.5f);
        EXPECT_LE(high.y, frame.YFromTop(layout::kBoardAreaTop) + 1.5f);
        EXPECT_TRUE(std::abs(low.x - margin) < 1.5f ||
                    std::abs(high.y - frame.YFromTop(layout::kBoardAreaTop)) < 1.5f)
            << "the plate neither fills the width nor the height";

        // Both colour buttons whole in the window, below the board.
        int shown = 0;
        for (engine::GameObject* button : run.game().colourButtons()) {
            if (!button->activeInHierarchy()) continue;
            ++shown;
            const glm::vec3 at = button->transform().position();
            const float buttonHalf =
                game::BoardBuilder::kButtonSize / 2 * button->transform().lossyScale().x;
            for (glm::vec3 corner :
                 {glm::vec3(-buttonHalf, 0, -buttonHalf), glm::vec3(buttonHalf, 0, buttonHalf)}) {
                const glm::vec2 point = run.game().ScreenPointOf(at + corner);
                EXPECT_TRUE(InWindow(point, window)) << point.x << "," << point.y;
                EXPECT_LT(point.y, low.y);
            }
        }
        EXPECT_EQ(shown, 2);

        // The reference stands on the window's right border at the board area's middle.
        auto* reference = fitting->referanceObject.Get();
        ASSERT_NE(reference, nullptr);
        const glm::vec2 marker = run.game().ScreenPointOf(reference->transform().position());
        EXPECT_NEAR(marker.x, float(window.width), 0.5f);
        EXPECT_TRUE(game::RendererExtensions::IsVisibleFrom(*reference, camera));
    }
    log->Uninstall();
}

/*
 * Drives the ironing stage with a simulated pointer and checks where the iron goes and when the
 * level ends. The fixture's Start builds a scene, starts the game and moves it on to ironing; Drag
 * then plays press, move and release over counted frames, because the iron follows the pointer a
 * step per frame. Positions are compared with the rest position read after Start, or with the
 * bounds that IronBounds gives for a board size. The bounds test needs no scene and calls that
 * function directly.
 */
#include "game/core/ironing_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/present/animator.h"
#include "engine/present/ui_slider.h"
#include "game/board/board_geometry.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/scene/bead_hand.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;
using State = game::Enums::LevelState;

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
const glm::vec2 kCentre{kScreenWidth / 2.0f, kScreenHeight / 2.0f};

// A level in its ironing stage on a 1080 x 1920 screen.
struct IroningTest : GameTest {
    // Held by pointer so that a test can call Start again in a loop; it is null until the first
    // Start, and the accessors below dereference it unchecked.
    std::unique_ptr<GameTestScene> run;

    // The order matters: the screen size is set before the game starts, StartGame must have built
    // a level before StartNextStage can move it to ironing, and the closing frame runs the stage
    // once before a test reads rest positions.
    void Start(GameTestOptions options) {
        run.reset();  // one game scene at a time: its managers are single instances
        run = std::make_unique<GameTestScene>(std::move(options));
        run->scene().input().SetScreenSize(kScreenWidth, kScreenHeight);
        run->game().gameManager()->StartGame();
        run->game().levelManager()->StartNextStage();
        run->Frames(1);
    }
    void Start(game::LevelImage picture) { Start(OneLevel(std::move(picture))); }

    engine::GameObject& iron() { return *run->game().iron(); }
    glm::vec3 ironAt() { return iron().transform().position(); }
    game::Level& level() { return *run->game().levels()[0]; }
    State state() { return run->game().gameManager()->levelState.Value(); }

    // A drag from one screen point to another, held long enough for the iron to settle.
    void Drag(glm::vec2 from, glm::vec2 to) {
        // The press gets a frame of its own so that the starting pointer and iron positions are
        // taken before the pointer moves. The iron covers half the remaining way per frame, so
        // after 60 frames the rest is far below the tolerances used here.
        engine::Input& input = run->scene().input();
        input.PressPointer(from);
        run->Frames(1);
        input.MovePointer(to);
        run->Frames(60);
        input.ReleasePointer(to);
        run->Frames(1);
    }
};

}  // namespace

TEST_F(IroningTest, TheDispenserIsParkedAndTheIronShownEveryFrame) {
    Start(FilledPicture(4, 4, colours::Red));
    glm::vec3 rest = ironAt();
    run->Frames(60);
    EXPECT_TRUE(iron().activeSelf());
    // Compared exactly: an iron nobody touches must not creep even by a rounding error over the 60
    // frames.
    EXPECT_EQ(ironAt(), rest) << "no touch, no motion";
    EXPECT_FLOAT_EQ(run->game().dispenser()->transform().position().x,
                    game::IroningStep::kParkedDispenserX);
    EXPECT_FALSE(run->game().player()->trigger()->enabled());
    EXPECT_EQ(state(), State::start) << "no bead pressed, no end";
}

// 216 pixels are a fifth of the 1080 pixel width and move the iron 1 unit, so a drag over the
// whole width is worth 5 units.
TEST_F(IroningTest, A216PixelDragMovesTheIronOneUnitHalfwayPerFrame) {
    Start(FilledPicture(4, 4, colours::Red));
    engine::Input& input = run->scene().input();
    const glm::vec3 start = ironAt();
    // Cleared after Start, so the lines checked below can come from this drag alone.
    log->Clear();

    input.PressPointer(kCentre);
    run->Frames(1);
    EXPECT_TRUE(log->Contains("Clicked"));
    EXPECT_TRUE(run->game().player()->clicked);
    // The press stores the iron's position, and the drag is measured from there, not from the
    // pointer's place on the board.
    EXPECT_EQ(run->game().player()->initialPos, start);

    input.MovePointer(kCentre + glm::vec2(216, 0));
    run->Frames(1);
    EXPECT_TRUE(log->Contains("Move"));
    EXPECT_TRUE(log->Contains("1080 5"));
    EXPECT_TRUE(log->Contains("1920"));
    // One frame covers half of the 1 unit in x. The height is eased in the same way towards 0, so
    // half of start.y is left.
    EXPECT_NEAR(ironAt().x, start.x + 0.5f, 1e-5f);
    EXPECT_NEAR(ironAt().y, start.y * 0.5f, 1e-5f);
    EXPECT_NEAR(ironAt().z, start.z, 1e-5f);

    // Forty more halvings leave 1 / 2^41 of the way, which lets the target itself be checked.
    run->Frames(40);
    EXPECT_NEAR(ironAt().x, start.x + 1.0f, 1e-4f);
    EXPECT_NEAR(ironAt().y, 0, 1e-4f);
    // Released where the pointer already is, so letting go adds no travel.
    input.ReleasePointer(input.mousePosition());
    run->Frames(1);
    EXPECT_TRUE(log->Contains("Mouse Up"));
    EXPECT_FALSE(run->game().player()->clicked);
}

TEST_F(IroningTest, DragsStopAtTheBoundsAndKeepTheIronsOffset) {
    struct Case {
        const char* name;
        // Each drag starts at the centre again. A second drag must therefore go on from where the
        // iron stands instead of pulling it back under the pointer.
        std::vector<glm::vec2> drags;  // pointer travel of each drag, from the centre
        float x;
        bool xAtBound;
        float z;         // where the iron settles: at a bound, or this far from its rest
        bool zAtBound;
    };
    // A width is worth 5 units, so one sideways drag runs past the bound at 2. The last case nets
    // half a height upwards and must settle 3 units above rest.
    const float W = kScreenWidth, H = kScreenHeight;
    for (const Case& c :
         {Case{"whole width right", {{W, 0}}, 2, true, 0, false},
          Case{"whole width left", {{-W, 0}}, -2, true, 0, false},
          Case{"two heights up", {{0, H}, {0, H}}, 0, false, 6, true},
          Case{"a height down", {{0, -H}}, 0, false, -6, true},
          Case{"up, then half a height back", {{0, H}, {0, -H / 2}}, 0, false, 3, false}}) {
        SCOPED_TRACE(c.name);
        Start(FilledPicture(4, 4, colours::Red));
        const glm::vec3 rest = ironAt();
        // At rest the iron waits under the middle of the board.
        ASSERT_NEAR(rest.x, game::BoardGeometry(4, 4).PinAreaCentre(0).x, 1e-5f);
        for (glm::vec2 travel : c.drags) Drag(kCentre, kCentre + travel);
        // A bound is an absolute position, while free travel counts from the rest position, which
        // need not be 0.
        EXPECT_NEAR(ironAt().x, c.xAtBound ? c.x : rest.x + c.x, 1e-3f);
        EXPECT_NEAR(ironAt().z, c.zAtBound ? c.z : rest.z + c.z, 1e-3f);
    }
}

TEST_F(IroningTest, OnABoardWiderThanTheBoundsTheIronReachesItsEdgePins) {
    Start(FilledPicture(40, 1, colours::Red));
    const float W = kScreenWidth;
    // Columns run from -5 to 4.75. One width is worth 5 units, so two drags from the middle surely
    // reach the right edge, and the four drags back, 20 units, outrun the whole span of 9.75.
    Drag(kCentre, kCentre + glm::vec2(W, 0));
    Drag(kCentre, kCentre + glm::vec2(W, 0));
    EXPECT_NEAR(ironAt().x, 4.75f, 1e-3f) << "the board's last column, past x = 2";
    for (int i = 0; i < 4; ++i) Drag(kCentre, kCentre - glm::vec2(W, 0));
    EXPECT_NEAR(ironAt().x, -5.0f, 1e-3f);
}

// Each axis widens by itself: 40 x 1 stretches x to its pins and keeps 6 in depth. For 128 columns
// the 127 gaps of 0.25 give 31.75, from -16 to 15.75.
TEST(IroningBounds, CatalogueBoardsKeepTheFixedBoundsLargerOnesFollowTheirPins) {
    struct Case {
        int width, height;
        // The y component holds the bound along the board's depth, which is z in the scene.
        glm::vec2 low, high;
    };
    for (Case c : {Case{2, 1, {-2, -6}, {2, 6}}, Case{16, 16, {-2, -6}, {2, 6}},
                   Case{40, 1, {-5, -6}, {4.75f, 6}},
                   Case{128, 128, {-16, -12.8f}, {15.75f, 18.95f}}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        game::IroningStep::Bounds bounds = game::IroningStep::IronBounds(c.width, c.height);
        EXPECT_NEAR(bounds.low.x, c.low.x, 1e-4f);
        EXPECT_NEAR(bounds.low.y, c.low.y, 1e-4f);
        EXPECT_NEAR(bounds.high.x, c.high.x, 1e-4f);
        EXPECT_NEAR(bounds.high.y, c.high.y, 1e-4f);
    }
}

TEST_F(IroningTest, TheLevelEndIsAskedForOnceInTheFrameAfterTheLastBeadIsPressed) {
    GameTestOptions options = OneLevel(FilledPicture(8, 8, colours::Red));
    options.settings["ads.showAdsOnLevelEndBefore"] = true;
    // One back pin for each of the 8 x 8 cells.
    options.settings["pools.BackPin"] = 64;
    Start(std::move(options));
    ScriptedAds& ads = run->UseScriptedAds();
    game::UiManager& ui = *run->game().uiManager();
    ASSERT_EQ(ui.ProgressSlider->maxValue(), 64);
    ASSERT_EQ(ui.ProgressSlider->value(), 0);

    // The slider value stands for the number of pressed beads, so the test sets it directly
    // instead of ironing. At 63 of 64 even ten frames must not end the level.
    ui.UpdateSLider(63);
    run->Frames(10);
    EXPECT_EQ(ads.interstitialsShown, 0);
    ui.UpdateSLider(64);
    run->Frames(1);
    EXPECT_EQ(ads.interstitialsShown, 1);
    // The state is still start while the interstitial is open, so the end condition stays true in
    // each of these frames; it must not ask a second time.
    run->Frames(30);
    EXPECT_EQ(ads.interstitialsShown, 1);
    EXPECT_EQ(state(), State::start) << "waiting for the interstitial";
    run->CloseInterstitial();
    EXPECT_EQ(state(), State::pass);
    EXPECT_EQ(CountLines(*log, "Oyun Bitti"), 1);
}

TEST_F(IroningTest, OnTheTutorialLevelTheDragTakesOverFromTheIronsSweep) {
    GameTestOptions options = Levels(3);
    // Built by hand instead of through Start, because the level index has to be 1 before StartGame
    // for the tutorial sweep to play.
    run.reset();
    run = std::make_unique<GameTestScene>(std::move(options));
    run->scene().input().SetScreenSize(kScreenWidth, kScreenHeight);
    run->game().levelManager()->currentLevelIndex.SetValue(1);
    run->game().gameManager()->StartGame();
    run->game().levelManager()->StartNextStage();
    run->Frames(30);
    engine::Animator& tutorial = *run->game().ironAnimator();
    ASSERT_TRUE(tutorial.IsPlaying(game::IroningStep::kIronTutorialState));

    Drag(kCentre, kCentre + glm::vec2(216, 0));
    EXPECT_FALSE(tutorial.IsPlaying(game::IroningStep::kIronTutorialState));
    // Read after the drag has settled and the pointer is up, so any later change could come only
    // from the animator.
    glm::vec3 afterDrag = ironAt();
    run->Frames(30);
    EXPECT_EQ(ironAt(), afterDrag) << "the sweep no longer moves the iron";
}

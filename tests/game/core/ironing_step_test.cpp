/*
 * Checks the ironing stage: where the iron rests, how a drag moves it, where it stops, when the
 * hint shows and when the level ends. IroningTest builds a whole game scene, and Start takes it
 * straight from StartGame into ironing with no beads laid, so tests that need progress call
 * UpdateSLider themselves. Pointer events take effect when Frames runs, so a press, a move and a
 * release each need frames after them. IroningBounds needs no scene and checks the limit
 * arithmetic alone.
 */
#include "game/core/ironing_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/present/animator.h"
#include "engine/present/ui_slider.h"
#include "game/board/board_geometry.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "engine/physics/box_collider.h"
#include "engine/present/ui_text.h"
#include "game/board/level_catalogue_file.h"
#include "game/scene/bead_hand.h"
#include "game/shared/screen_layout.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;
using State = game::Enums::LevelState;

namespace {

// The expected positions depend on this size: the width is worth 5 world units and the height 6,
// so one unit is 216 pixels across or 320 pixels up.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
// The iron's top face, which the window draws, stands above the plate: seen in perspective it
// reaches a little past the plate's edge (on a small tall board, into the thin gap between the
// board area and the HUD band). Past its limits by less than this, it does not cross them.
constexpr float kPixels = 2.0f;
const glm::vec2 kCentre{kScreenWidth / 2.0f, kScreenHeight / 2.0f};

// A level in its ironing stage on a 1080 x 1920 screen.
struct IroningTest : GameTest {
    std::unique_ptr<GameTestScene> run;

    // Opens the first level and moves on to ironing. The screen size comes before StartGame so
    // that everything after it works with 1080 x 1920, and the last frame lets the stage run once
    // before a test looks.
    void Start(GameTestOptions options) {
        // Assigning alone would not do: make_unique constructs the new scene before the old one is
        // destroyed, so both would exist for a moment.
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

    // The iron's sole over the plate of a width x height board, and its top face (what the window
    // draws) on the screen, below the HUD band.
    testing::AssertionResult IronOverThePlateAndInView(int width, int height) {
        const game::BoardGeometry board(width, height);
        const glm::vec3 centre = board.PinAreaCentre(0);
        const glm::vec3 plate = board.PlateExtent() / 2.0f;
        // A half extent on the board plane: its y lies along world z, which is why the z tests use
        // sole.y.
        const glm::vec2 sole = game::IroningStep::SoleHalf(iron());
        const glm::vec3 at = ironAt();
        constexpr float kSlack = 1e-4f;
        if (at.x - sole.x < centre.x - plate.x - kSlack || at.x + sole.x > centre.x + plate.x + kSlack ||
            at.z - sole.y < centre.z - plate.z - kSlack || at.z + sole.y > centre.z + plate.z + kSlack)
            return testing::AssertionFailure()
                   << "sole off the plate: iron at " << at.x << ", " << at.z << ", plate "
                   << centre.x - plate.x << " .. " << centre.x + plate.x << ", "
                   << centre.z - plate.z << " .. " << centre.z + plate.z;
        const engine::Input& input = run->scene().input();
        const float w = static_cast<float>(input.screenWidth());
        const float h = static_cast<float>(input.screenHeight());
        // Screen y counts up from the bottom, so the HUD band lies above this line and the iron
        // has to stay below it.
        const float hudLine = game::ScreenLayout::FromBottom(game::ScreenLayout::kHudBottom) * h;
        const float top = at.y + iron().GetComponent<engine::BoxCollider>()->size().y / 2;
        for (float dx : {-sole.x, sole.x})
            for (float dz : {-sole.y, sole.y}) {
                const glm::vec2 p = run->game().ScreenPointOf({at.x + dx, top, at.z + dz});
                if (p.x < -kPixels || p.x > w + kPixels || p.y < -kPixels || p.y > hudLine + kPixels)
                    return testing::AssertionFailure()
                           << "a corner of the iron at " << p.x << ", " << p.y << " on a " << w
                           << " x " << h << " screen (HUD from " << hudLine << ")";
            }
        return testing::AssertionSuccess();
    }

    // A long drag, checked every frame: the iron stays over the plate and in view.
    testing::AssertionResult DragKeepingTheIronInView(glm::vec2 travel, int width, int height) {
        engine::Input& input = run->scene().input();
        const glm::vec2 from = kCentre;
        input.PressPointer(from);
        run->Frames(1);
        // The pointer covers the travel in ten steps (0.3 of it at frame 3) and then stays at the
        // end. The other 30 frames let the iron catch up. Checking each frame also catches a limit
        // that is crossed on the way and not just at the end.
        for (int frame = 1; frame <= 40; ++frame) {
            input.MovePointer(from + travel * std::min(1.0f, frame / 10.0f));
            run->Frames(1);
            if (testing::AssertionResult inView = IronOverThePlateAndInView(width, height); !inView)
                return inView;
        }
        input.ReleasePointer(from + travel);
        run->Frames(1);
        return IronOverThePlateAndInView(width, height);
    }

    // A drag from one screen point to another, held long enough for the iron to settle.
    void Drag(glm::vec2 from, glm::vec2 to) {
        engine::Input& input = run->scene().input();
        // The press gets a frame of its own so that the drag's start is recorded before the
        // pointer moves. The iron closes half of its gap per frame, so after 60 frames about
        // travel / 2^60 is left, far below the tolerances used here.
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
    // The comparison with the rest position is exact, so even a slight drift over these frames
    // fails.
    run->Frames(60);
    EXPECT_TRUE(iron().activeSelf());
    EXPECT_EQ(ironAt(), rest) << "no touch, no motion";
    EXPECT_FLOAT_EQ(run->game().dispenser()->transform().position().x,
                    game::IroningStep::kParkedDispenserX);
    EXPECT_FALSE(run->game().player()->trigger()->enabled());
    EXPECT_EQ(state(), State::start) << "no bead pressed, no end";
}

// A drag of 216 pixels sets the target one unit to the right. Each frame closes half of the gap:
// 0.5 is covered after the first and 1 - 1/2^41 after 40 more. The same halving brings the iron's
// height from its rest value down to 0 while it is held.
TEST_F(IroningTest, A216PixelDragMovesTheIronOneUnitHalfwayPerFrame) {
    Start(FilledPicture(16, 16, colours::Red));
    engine::Input& input = run->scene().input();
    const glm::vec3 start = ironAt();
    log->Clear();

    input.PressPointer(kCentre);
    run->Frames(1);
    EXPECT_TRUE(log->Contains("Clicked"));
    EXPECT_TRUE(run->game().player()->clicked);
    // The press records where the iron stands and the travel is added to that, so the iron does
    // not jump to the pointer.
    EXPECT_EQ(run->game().player()->initialPos, start);

    input.MovePointer(kCentre + glm::vec2(216, 0));
    run->Frames(1);
    EXPECT_TRUE(log->Contains("Move"));
    EXPECT_TRUE(log->Contains("1080 5"));
    EXPECT_TRUE(log->Contains("1920"));
    EXPECT_NEAR(ironAt().x, start.x + 0.5f, 1e-5f);
    EXPECT_NEAR(ironAt().y, start.y * 0.5f, 1e-5f);
    EXPECT_NEAR(ironAt().z, start.z, 1e-5f);

    run->Frames(40);
    EXPECT_NEAR(ironAt().x, start.x + 1.0f, 1e-4f);
    EXPECT_NEAR(ironAt().y, 0, 1e-4f);
    input.ReleasePointer(input.mousePosition());
    run->Frames(1);
    EXPECT_TRUE(log->Contains("Mouse Up"));
    EXPECT_FALSE(run->game().player()->clicked);
}

TEST_F(IroningTest, DragsStopWhereTheSoleMeetsThePlatesEdgeAndKeepTheIronsOffset) {
    // A 16 x 16 board: the plate spans x -2.25 .. 2, z -1.85 .. 2.4; the sole is 0.6 x 0.35, so
    // the iron's centre goes over x -1.95 .. 1.7 and z -1.675 .. 2.225. It rests at z -1.675.
    struct Case {
        const char* name;
        std::vector<glm::vec2> drags;  // pointer travel of each drag, from the centre
        float x;
        bool xAtBound;
        float z;         // where the iron settles: there when flagged, else this far from its rest
        bool zAtBound;
    };
    const float W = kScreenWidth, H = kScreenHeight;
    // The iron rests 1.825 units from either side limit, so a screen's width, worth 5, overshoots.
    // In the last case the first drag asks for -1.675 + 6 = 4.325 and stops at 2.225; the second
    // asks for one unit back and ends at 1.225. Were the overshoot carried along, the target would
    // be 3.325 and the iron would stay at the edge.
    for (const Case& c :
         {Case{"whole width right", {{W, 0}}, 1.7f, true, 0, false},
          Case{"whole width left", {{-W, 0}}, -1.95f, true, 0, false},
          Case{"two heights up", {{0, H}, {0, H}}, 0, false, 2.225f, true},
          Case{"a height down", {{0, -H}}, 0, false, -1.675f, true},
          Case{"up, then a sixth of a height back", {{0, H}, {0, -H / 6}}, 0, false, 1.225f,
               true}}) {
        SCOPED_TRACE(c.name);
        Start(FilledPicture(16, 16, colours::Red));
        const glm::vec3 rest = ironAt();
        ASSERT_NEAR(rest.x, game::BoardGeometry(16, 16).PinAreaCentre(0).x, 1e-5f);
        ASSERT_NEAR(rest.z, -1.675f, 1e-5f) << "at rest over the near edge";
        for (glm::vec2 travel : c.drags) Drag(kCentre, kCentre + travel);
        EXPECT_NEAR(ironAt().x, c.xAtBound ? c.x : rest.x + c.x, 1e-3f);
        EXPECT_NEAR(ironAt().z, c.zAtBound ? c.z : rest.z + c.z, 1e-3f);
    }
}

// The plate is 10.25 units wide and a drag across the screen is worth 5, so several drags are made
// each way, each going on from where the last one ended. One check of each pair proves that the
// sole reaches the outermost pins, the other that it stops at the plate's edge.
TEST_F(IroningTest, OnABoardWiderThanTheScreensDragTheSoleStillCoversTheEdgePins) {
    Start(FilledPicture(40, 1, colours::Red));
    const float W = kScreenWidth;
    const float soleHalf = game::IroningStep::SoleHalf(iron()).x;
    for (int i = 0; i < 3; ++i) Drag(kCentre, kCentre + glm::vec2(W, 0));
    EXPECT_GE(ironAt().x + soleHalf, 4.75f) << "the board's last column";
    EXPECT_LE(ironAt().x + soleHalf, 5.0f + 1e-3f) << "the plate's right edge";
    for (int i = 0; i < 5; ++i) Drag(kCentre, kCentre - glm::vec2(W, 0));
    EXPECT_LE(ironAt().x - soleHalf, -5.0f) << "the board's first column";
    EXPECT_GE(ironAt().x - soleHalf, -5.25f - 1e-3f) << "the plate's left edge";
}

TEST_F(IroningTest, OnEveryCatalogueBoardAndAt128TheIronStartsAtTheNearEdgeAndStaysInView) {
    // The set drops sizes that several levels share. 128 x 128 is added by hand so that it is
    // covered whatever the catalogue holds.
    std::set<std::pair<int, int>> sizes{{128, 128}};
    for (const game::CatalogueLevel& level :
         game::LevelCatalogueFile::Load(BEADS_ASSET_DIR "/levels", 8))
        sizes.insert({level.picture.width, level.picture.height});
    // If nothing were read, just the 128 x 128 board would be left and the loop could still pass.
    ASSERT_GT(sizes.size(), 10u) << "the catalogue was read";
    const float W = kScreenWidth, H = kScreenHeight;
    // These run in order on one scene per size, each drag starting where the last one left the
    // iron. Repeats take it further across large boards, and the last two move along both axes at
    // once.
    const std::vector<std::pair<const char*, glm::vec2>> drags{
        {"right", {W, 0}},      {"right again", {W, 0}},      {"left", {-W, 0}},
        {"left again", {-W, 0}}, {"left a third time", {-W, 0}}, {"up", {0, H}},
        {"up again", {0, H}},   {"down", {0, -H}},            {"down again", {0, -H}},
        {"down a third time", {0, -H}}, {"to a corner", {W, H}}, {"to the other", {-W, -H}}};
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Start(FilledPicture(width, height, colours::Red));
        const game::BoardGeometry board(width, height);
        const glm::vec2 sole = game::IroningStep::SoleHalf(iron());
        // At rest: the middle of the near edge, its sole's near side on the plate's.
        EXPECT_NEAR(ironAt().x, board.PinAreaCentre(0).x, 1e-4f);
        EXPECT_NEAR(ironAt().z - sole.y, board.PinAreaCentre(0).z - board.PlateExtent().z / 2,
                    1e-4f);
        EXPECT_TRUE(IronOverThePlateAndInView(width, height)) << "at rest";
        for (const auto& [name, travel] : drags)
            ASSERT_TRUE(DragKeepingTheIronInView(travel, width, height)) << name;
    }
}

TEST_F(IroningTest, TheIronStartsEveryIroningAtItsRestWhereverTheLastOneLeftIt) {
    Start(FilledPicture(16, 16, colours::Red));
    const glm::vec3 rest = ironAt();
    Drag(kCentre, kCentre + glm::vec2(kScreenWidth, kScreenHeight));
    // Proves that the iron has left its rest; otherwise the comparison below would hold without
    // any reset.
    ASSERT_GT(glm::length(ironAt() - rest), 1.0f);
    run->game().gameManager()->Restart();
    run->Frames(1);
    run->game().levelManager()->StartNextStage();
    run->Frames(1);
    EXPECT_NEAR(ironAt().x, rest.x, 1e-5f);
    EXPECT_NEAR(ironAt().z, rest.z, 1e-5f);
}

TEST_F(IroningTest, TheHintShowsFromTheStagesStartUntilTheFirstBeadIsPressed) {
    // Built by hand because Start would go straight on to ironing, and the hint must first be seen
    // missing in the bead stage.
    run = std::make_unique<GameTestScene>(OneLevel(FilledPicture(4, 4, colours::Red)));
    run->scene().input().SetScreenSize(kScreenWidth, kScreenHeight);
    game::UiManager& ui = *run->game().uiManager();
    engine::GameObject& hint = ui.txtIronHint->gameObject();
    run->game().gameManager()->StartGame();
    run->Frames(5);
    EXPECT_FALSE(hint.activeInHierarchy()) << "not in the bead stage";

    run->game().levelManager()->StartNextStage();
    run->Frames(1);
    EXPECT_TRUE(hint.activeInHierarchy());
    EXPECT_EQ(ui.txtIronHint->text(), "Drag the iron over the beads");
    Drag(kCentre, kCentre + glm::vec2(300, 200));
    EXPECT_TRUE(hint.activeInHierarchy()) << "a drag that presses nothing leaves it";

    // The hint goes by the progress value and not by the drag: it outlasts a drag at 0 and is gone
    // one frame after the value becomes 1.
    ui.UpdateSLider(1);  // the first bead pressed is counted so
    run->Frames(1);
    EXPECT_FALSE(hint.activeInHierarchy());
    Drag(kCentre, kCentre - glm::vec2(300, 200));
    EXPECT_FALSE(hint.activeInHierarchy()) << "it does not come back";
}

TEST_F(IroningTest, TheHintGoesWhenTheIroningIsLeftBeforeAnyPress) {
    Start(FilledPicture(4, 4, colours::Red));
    engine::GameObject& hint = run->game().uiManager()->txtIronHint->gameObject();
    ASSERT_TRUE(hint.activeInHierarchy());
    // Progress is still 0, so the hint has to go because the stage is left, not because of a
    // press.
    run->game().gameManager()->SkipLevel();
    run->Frames(2);
    EXPECT_FALSE(hint.activeInHierarchy());
}

// The centre may go from the plate's low edge plus half the sole to its high edge minus half the
// sole. For 7 x 6 that is -1 + 0.3 = -0.7 to 0.7 in x and -0.85 + 0.175 = -0.675 to 0.725 in z,
// which the bounds hold as y. With a sole longer than the plate low would pass high, so both
// become the plate's middle, as for 2 x 1.
TEST(IroningBounds, TheSoleStaysOverThePlateOfEveryBoard) {
    struct Case {
        int width, height;
        glm::vec2 soleHalf;
        glm::vec2 low, high;
    };
    for (Case c : {// 7 x 6: plate x -1 .. 1, z -0.85 .. 0.9
                   Case{7, 6, {0.3f, 0.175f}, {-0.7f, -0.675f}, {0.7f, 0.725f}},
                   Case{16, 16, {0.3f, 0.175f}, {-1.95f, -1.675f}, {1.7f, 2.225f}},
                   // 128 x 128: plate x -16.25 .. 16, z -13.05 .. 19.2
                   Case{128, 128, {2.25f, 1.3f}, {-14.0f, -11.75f}, {13.75f, 17.9f}},
                   // A sole longer than the plate: the centre stays over the plate's middle.
                   Case{2, 1, {0.6f, 0.35f}, {-0.125f, -0.1f}, {-0.125f, -0.1f}}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        game::IroningStep::Bounds bounds =
            game::IroningStep::IronBounds(c.width, c.height, c.soleHalf);
        EXPECT_NEAR(bounds.low.x, c.low.x, 1e-4f);
        EXPECT_NEAR(bounds.low.y, c.low.y, 1e-4f);
        EXPECT_NEAR(bounds.high.x, c.high.x, 1e-4f);
        EXPECT_NEAR(bounds.high.y, c.high.y, 1e-4f);
    }
}

// With this ad setting the level end waits behind an interstitial, so requests can be counted and
// the state stays at start until it is closed. A value of 63 out of 64 asks for nothing, 64 asks
// within one frame, and 30 more frames at 64 must not ask again.
TEST_F(IroningTest, TheLevelEndIsAskedForOnceInTheFrameAfterTheLastBeadIsPressed) {
    GameTestOptions options = OneLevel(FilledPicture(8, 8, colours::Red));
    options.settings["ads.showAdsOnLevelEndBefore"] = true;
    options.settings["pools.BackPin"] = 64;
    Start(std::move(options));
    ScriptedAds& ads = run->UseScriptedAds();
    game::UiManager& ui = *run->game().uiManager();
    ASSERT_EQ(ui.ProgressSlider->maxValue(), 64);
    ASSERT_EQ(ui.ProgressSlider->value(), 0);

    ui.UpdateSLider(63);
    run->Frames(10);
    EXPECT_EQ(ads.interstitialsShown, 0);
    ui.UpdateSLider(64);
    run->Frames(1);
    EXPECT_EQ(ads.interstitialsShown, 1);
    run->Frames(30);
    EXPECT_EQ(ads.interstitialsShown, 1);
    EXPECT_EQ(state(), State::start) << "waiting for the interstitial";
    run->CloseInterstitial();
    EXPECT_EQ(state(), State::pass);
    EXPECT_EQ(CountLines(*log, "Oyun Bitti"), 1);
}

TEST_F(IroningTest, OnTheTutorialLevelTheDragTakesOverFromTheIronsSweep) {
    // Start is not used because the level index has to be set before StartGame opens the level.
    GameTestOptions options = Levels(3);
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
    // Drag has already let the iron settle, so a change in the next 30 frames would mean that the
    // animation still moves it.
    glm::vec3 afterDrag = ironAt();
    run->Frames(30);
    EXPECT_EQ(ironAt(), afterDrag) << "the sweep no longer moves the iron";
}

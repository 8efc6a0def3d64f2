/*
 * Checks where the board, buttons, paper and iron end up on the screen. World points are projected
 * through the game's own camera and compared with pixel positions worked out from the layout's
 * fractions, with the origin at the lower left. Some tests hand BoardFraming a board size
 * directly, whatever level is loaded; others start a level and let frames pass, so that the
 * framing has to follow a change of screen or lens by itself. Tests that set no screen size count
 * on the scene starting at 540 x 960.
 */
#include "game/core/board_framing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/pool/object_pool.h"
#include "engine/present/animator.h"
#include "engine/space/camera.h"
#include "engine/space/virtual_camera.h"
#include "game/board/board_geometry.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/scene/board_builder.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/screen_layout.h"

using namespace testing_support;
using namespace testing_support::colours;
namespace layout = game::ScreenLayout;

namespace {

struct Screen {
    int width;
    int height;
};
// 9:16, 9:19.5, 3:4 and landscape windows.
const Screen kScreens[] = {{540, 960}, {1080, 1920}, {480, 1040}, {720, 960}, {960, 540}};

std::string Name(const Screen& screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

layout::Frame FrameOf(const Screen& screen) {
    return layout::FrameOf(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

// The board area in screen pixels, the origin at the lower left.
struct Area {
    float left, right, bottom, top;
};
// Side margins are shares of the frame's width. The layout gives heights from the top, and
// YFromTop turns them into heights above the lower edge, so `bottom` comes out smaller than `top`.
Area BoardArea(const Screen& screen) {
    const layout::Frame frame = FrameOf(screen);
    const float w = frame.width;
    return {layout::kBoardSideMargin * w, (1 - layout::kBoardSideMargin) * w,
            frame.YFromTop(layout::kBoardAreaBottom), frame.YFromTop(layout::kBoardAreaTop)};
}

// The plate's top face as it shows on the screen: its lower-left and upper-right corners.
struct ScreenRect {
    glm::vec2 low, high;
};
// Projects two opposite corners of the plate. They are taken at the height of its top face because
// in a perspective view a higher face looks larger. Two corners describe the whole rectangle only
// while the camera looks straight down, with world x running right and world z up the screen.
ScreenRect PlateOnScreen(const game::GameScene& game, int width, int height) {
    const game::BoardGeometry board(width, height);
    const glm::vec3 centre = board.PinAreaCentre(game::BoardFraming::kPlateTop);
    const glm::vec3 half = board.PlateExtent() / 2.0f;
    return {game.ScreenPointOf(centre - glm::vec3(half.x, 0, half.z)),
            game.ScreenPointOf(centre + glm::vec3(half.x, 0, half.z))};
}

// Within this many pixels of where the layout puts it.
constexpr float kPixels = 1.5f;

struct BoardFramingTest : GameTest {
    // Every colour a level may have, one per button.
    static game::LevelImage Colours(int count) {
        // `count` may be at most 8, the size of this palette, since the copy below takes that many
        // entries from its start.
        const std::vector<game::Rgba8> palette{Red,  Green,   Blue,   Yellow,
                                               Cyan, Magenta, Orange, White};
        std::vector<game::Rgba8> pixels(palette.begin(), palette.begin() + count);
        return Picture(count, 1, pixels);
    }
    static void SetScreen(GameTestScene& run, const Screen& screen) {
        // Changes nothing but the reported size; the picture follows when Frame is called or the
        // next frame runs.
        run.scene().input().SetScreenSize(screen.width, screen.height);
    }
};

TEST_F(BoardFramingTest, ThePlateFillsTheBoardAreaOfEveryScreen) {
    struct Board {
        const char* name;
        int width, height;
    };
    const Board boards[] = {{"smallest in the catalogue", 7, 6}, {"wide", 14, 7},
                            {"tall", 7, 12},                     {"16 x 16", 16, 16},
                            {"128 x 128", 128, 128}};
    // The 2 x 2 level is just there to have a scene. The sizes under test go straight to Frame, so
    // one scene serves all the combinations.
    GameTestScene run(OneLevel(FilledPicture(2, 2, Red)));
    game::BoardFraming& framing = *run.game().boardFraming();
    // The board in play (the scene waits on its start screen, which frames it smaller).
    framing.SetStartScreen(false);
    for (const Screen& screen : kScreens)
        for (const Board& board : boards) {
            SCOPED_TRACE(Name(screen) + ", " + board.name);
            SetScreen(run, screen);
            // Called after the screen size is set, since the framing is worked out for the current
            // screen.
            framing.Frame(board.width, board.height);
            const Area area = BoardArea(screen);
            const ScreenRect plate = PlateOnScreen(run.game(), board.width, board.height);
            // These four checks keep the plate inside the area. A tiny plate would pass them too,
            // which is why it must also fill the area in one direction and sit in its middle.
            EXPECT_GE(plate.low.x, area.left - kPixels);
            EXPECT_LE(plate.high.x, area.right + kPixels);
            EXPECT_GE(plate.low.y, area.bottom - kPixels);
            EXPECT_LE(plate.high.y, area.top + kPixels);
            // Filled across, or (a board taller than the area's shape) filled from top to bottom.
            const bool fillsWidth = std::abs(plate.low.x - area.left) < kPixels &&
                                    std::abs(plate.high.x - area.right) < kPixels;
            const bool fillsHeight = std::abs(plate.low.y - area.bottom) < kPixels &&
                                     std::abs(plate.high.y - area.top) < kPixels;
            // A wide board such as 14 x 7 is limited by the area's width and a tall one may be
            // limited by its height, so reaching both edges in one direction is enough.
            EXPECT_TRUE(fillsWidth || fillsHeight)
                << "plate " << plate.low.x << "," << plate.low.y << " .. " << plate.high.x << ","
                << plate.high.y;
            EXPECT_NEAR((plate.low.x + plate.high.x) / 2, (area.left + area.right) / 2, kPixels);
            EXPECT_NEAR((plate.low.y + plate.high.y) / 2, (area.bottom + area.top) / 2, kPixels);
            // Still looking straight down.
            EXPECT_NEAR(run.game().mainCamera()->transform().forward().y, -1, 1e-6);
        }
}

TEST_F(BoardFramingTest, TheShownBoardIsFramedAgainWhenTheScreenChanges) {
    GameTestScene run(OneLevel(FilledPicture(14, 7, Red)));
    run.game().gameManager()->StartGame();
    // Landscape first and then portrait, so that each turn is a real change of shape from the one
    // before.
    for (const Screen& screen : {Screen{960, 540}, Screen{1080, 1920}}) {
        SCOPED_TRACE(Name(screen));
        SetScreen(run, screen);
        // No call to Frame here: a single frame has to be enough for the framing to notice the new
        // size.
        run.Frames(1);
        const Area area = BoardArea(screen);
        const ScreenRect plate = PlateOnScreen(run.game(), 14, 7);
        EXPECT_NEAR((plate.low.x + plate.high.x) / 2, screen.width / 2.0f, kPixels);
        EXPECT_GE(plate.low.y, area.bottom - kPixels);
        EXPECT_LE(plate.high.y, area.top + kPixels);
        // The plate is centred, so touching the right or the top edge is enough to show that it
        // fills the area in that direction.
        EXPECT_TRUE(std::abs(plate.high.x - area.right) < kPixels ||
                    std::abs(plate.high.y - area.top) < kPixels);
    }
}

TEST_F(BoardFramingTest, TheShownBoardIsFramedAgainWhenTheLensChanges) {
    GameTestScene run(OneLevel(FilledPicture(14, 7, Red)));
    run.game().gameManager()->StartGame();
    auto* driver = run.scene().FindObjectOfType<engine::VirtualCamera>();
    ASSERT_NE(driver, nullptr);
    // Not set on the scene but assumed to be its starting size; the expected area is worked out
    // from it.
    const Screen screen{540, 960};
    for (float fieldOfView : {40.0f, 75.0f}) {
        SCOPED_TRACE(fieldOfView);
        // The lens is changed on the virtual camera, and the check below shows that the main
        // camera has taken it over.
        driver->lens.fieldOfView = fieldOfView;
        // Leaves time for the new lens to reach the main camera and for the framing to answer it.
        run.Frames(2);
        EXPECT_EQ(run.game().mainCamera()->fieldOfView, fieldOfView);
        const Area area = BoardArea(screen);
        const ScreenRect plate = PlateOnScreen(run.game(), 14, 7);
        // A 14 x 7 board fills the width on this portrait screen, so both sides can be compared
        // exactly. A wider lens must therefore be made up for by the framing, not show as a
        // smaller plate.
        EXPECT_NEAR(plate.low.x, area.left, kPixels);
        EXPECT_NEAR(plate.high.x, area.right, kPixels);
        EXPECT_NEAR((plate.low.y + plate.high.y) / 2, (area.bottom + area.top) / 2, kPixels);
    }
}

TEST_F(BoardFramingTest, TheShownButtonsAreACentredRowOfTheLayoutsSizeAndThePointerHitsThem) {
    struct Case {
        int colours;
        int boardSide;  // the board framed: the buttons keep their place whatever its size
    };
    for (const Case& c : {Case{2, 7}, Case{8, 7}, Case{2, 128}, Case{8, 128}})
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::to_string(c.colours) + " colours, board " +
                         std::to_string(c.boardSide) + ", " + Name(screen));
            // A new scene for each combination, because the number of buttons comes from the
            // colours of the loaded level.
            GameTestScene run(OneLevel(Colours(c.colours)));
            SetScreen(run, screen);
            run.game().gameManager()->StartGame();
            // Frames a board of another size than the level's own, after the level has started, so
            // that its effect on the buttons can be seen.
            run.game().boardFraming()->Frame(c.boardSide, c.boardSide);

            const float w = static_cast<float>(screen.width);
            const layout::Frame frame = FrameOf(screen);
            // The smaller of two limits, one from the screen's width and one from its height, so
            // that buttons do not grow too tall on a landscape screen.
            float size = std::min(layout::kButtonWidthOfScreenWidth * w,
                                  layout::kButtonWidthOfScreenHeight * frame.height);
            float gap = layout::kButtonGapOfScreenWidth * w;
            // A row wider than the board area shrinks, buttons and gaps alike, to fit it.
            const float room = (1 - 2 * layout::kBoardSideMargin) * w;
            // There is one gap fewer than there are buttons.
            const float row = c.colours * size + (c.colours - 1) * gap;
            if (row > room) {
                // Buttons and gaps shrink by the same factor, so the row comes out exactly as wide
                // as the room: a row of 480 in a room of 432 has both multiplied by 0.9.
                size *= room / row;
                gap *= room / row;
            }
            const float rowY = frame.YFromTop(layout::kButtonRowCentre);
            const std::vector<engine::GameObject*> buttons = run.game().colourButtons();
            for (int i = 0; i < c.colours; ++i) {
                SCOPED_TRACE("button " + std::to_string(i));
                engine::GameObject& button = *buttons[i];
                ASSERT_TRUE(button.activeInHierarchy());
                const glm::vec3 at = button.transform().position();
                const glm::vec2 centre = run.game().ScreenPointOf(at);
                // Offset from the middle of the screen in steps of one button and one gap. Two
                // buttons stand at -0.5 and +0.5 steps, eight at -3.5 to +3.5. Dividing by 2.0f
                // keeps the half that integer division would lose.
                const float expectedX = w / 2 + (i - (c.colours - 1) / 2.0f) * (size + gap);
                EXPECT_NEAR(centre.x, expectedX, kPixels);
                EXPECT_NEAR(centre.y, rowY, kPixels);
                EXPECT_GE(centre.x - size / 2, layout::kBoardSideMargin * w - kPixels);
                EXPECT_LE(centre.x + size / 2, (1 - layout::kBoardSideMargin) * w + kPixels);
                const float half = game::BoardBuilder::kButtonSize / 2 *
                                   button.transform().lossyScale().x;
                // Projects the button's left and right edges, using its scaled world size, so what
                // is compared is the width seen on the screen.
                const float shownWidth =
                    run.game().ScreenPointOf(at + glm::vec3(half, 0, 0)).x -
                    run.game().ScreenPointOf(at - glm::vec3(half, 0, 0)).x;
                EXPECT_NEAR(shownWidth, size, kPixels);

                // The collider grew with the button: a press near its edge still hits it.
                engine::RaycastHit hit;
                // 0.4 of the size to the right and up stays inside the edge at 0.5. For a button
                // 100 pixels wide the press lands 40 pixels off its centre, where a collider that
                // had kept a smaller size could be missed.
                const glm::vec2 nearEdge = centre + glm::vec2(0.4f * size, 0.4f * size);
                ASSERT_TRUE(run.scene().GetSystem<engine::PhysicsWorld>().Raycast(
                    run.game().mainCamera()->ScreenPointToRay(nearEdge), hit));
                EXPECT_EQ(hit.gameObject, &button);
            }
            // The list holds eight buttons whatever the level; those beyond its colours must be
            // inactive.
            for (int i = c.colours; i < 8; ++i) EXPECT_FALSE(buttons[i]->activeInHierarchy());
            // The finger hangs with the row, just below the buttons.
            const glm::vec2 finger = run.game().ScreenPointOf(run.game().finger()->transform().position());
            EXPECT_LT(finger.y, rowY);
            EXPECT_GT(finger.y, rowY - 2 * size);
        }
}

TEST_F(BoardFramingTest, ThePaperCoversThePlateAndTheIronGrowsWithTheBoard) {
    GameTestScene run(OneLevel(FilledPicture(2, 2, Red)));
    game::BoardFraming& framing = *run.game().boardFraming();
    float lastIronWidth = 0;
    // The sizes must rise, because each iron is compared with the one of the turn before.
    for (int side : {7, 16, 32, 128}) {
        SCOPED_TRACE("board " + std::to_string(side));
        framing.Frame(side, side);
        const game::BoardGeometry board(side, side);
        const glm::vec3 centre = board.PinAreaCentre(0);
        const glm::vec3 plate = board.PlateExtent();
        // The paper, resting on the board, covers the plate from edge to edge.
        engine::GameObject& paper = *run.game().paper();
        const glm::vec3 paperScale = paper.transform().lossyScale();
        EXPECT_NEAR(framing.paperOnBoard().x, centre.x, 1e-4);
        EXPECT_NEAR(framing.paperOnBoard().z, centre.z, 1e-4);
        EXPECT_GE(framing.paperSide * paperScale.x, plate.x);
        // The paper lies flat, so its own y scale is what stretches it along the world's z, the
        // depth of the plate.
        EXPECT_GE(framing.paperSide * paperScale.y, plate.z);
        // Away, it is beyond the top edge of the screen.
        const glm::vec3 away = framing.paperAway();
        // The edge closest to the board. If this one is above the top of the screen, the rest of
        // the paper is out of sight as well.
        const float nearEdge = away.z - framing.paperSide * paperScale.y / 2;
        EXPECT_GT(run.game().ScreenPointOf({away.x, away.y, nearEdge}).y,
                  run.scene().input().screenHeight());
        // The iron never shrinks, and grows with the boards beyond 16 x 16.
        const float ironWidth = framing.ironSize.x * run.game().iron()->transform().lossyScale().x;
        EXPECT_GE(ironWidth, lastIronWidth);
        // Boards up to 16 x 16 may share one iron size, so strict growth is asked for only at 32
        // and 128.
        if (side > 16) {
            EXPECT_GT(ironWidth, lastIronWidth);
        }
        // Wide enough that a few strokes iron any board.
        EXPECT_GE(ironWidth, plate.x / 8);
        lastIronWidth = ironWidth;
        // Its sole's collider grew with it, and it rests over the board's near edge: in the
        // board area, below the plate's middle, its sole's near side on the plate's.
        auto* sole = run.game().iron()->GetComponent<engine::BoxCollider>();
        ASSERT_NE(sole, nullptr);
        // Bounds are in world units, so they match the scaled width only if the collider has
        // followed the iron's scale.
        EXPECT_NEAR(sole->bounds().size().x, ironWidth, 1e-3);
        const glm::vec2 rest = run.game().ScreenPointOf(framing.ironRest());
        EXPECT_GT(rest.y, BoardArea({540, 960}).bottom);
        EXPECT_LT(rest.y, run.game().ScreenPointOf(centre).y);
        // The sole's centre less half its depth is its near side, which must lie on the plate's
        // near edge.
        EXPECT_NEAR(framing.ironRest().z - sole->bounds().size().z / 2, centre.z - plate.z / 2,
                    1e-3);
    }
}

TEST_F(BoardFramingTest, TheIronTutorialSweepsFromEdgeToEdgeOfTheBoardItsSoleOverThePlate) {
    GameTestOptions options = Levels(2);
    // The second level gets a 32 x 20 board, so the sweep is measured on one that is not square
    // and is larger than 16 x 16.
    options.levels[1] = MakeLevel("Level_1", FilledPicture(32, 20, Red));
    GameTestScene run(std::move(options));
    // The level is chosen before StartGame, which puts the current one in play; StartNextStage
    // then moves from the beads to the ironing.
    run.game().levelManager()->currentLevelIndex.SetValue(1);
    run.game().gameManager()->StartGame();
    run.game().levelManager()->StartNextStage();
    const game::BoardGeometry board(32, 20);
    // Measured once the stage is running, when the iron already has the scale that belongs to this
    // board.
    const float soleHalf =
        run.game().iron()->GetComponent<engine::BoxCollider>()->bounds().size().x / 2;
    // The iron's centre has to turn half a sole before each edge for the sole to stay over the
    // plate. With a plate 8 wide around 0 and a sole 2 wide, it would go from -3 to 3.
    const float left = board.PinAreaCentre(0).x - board.PlateExtent().x / 2 + soleHalf;
    const float right = board.PinAreaCentre(0).x + board.PlateExtent().x / 2 - soleHalf;
    // Both start beyond any real position, so the first frame replaces them.
    float lowest = 1e9f, highest = -1e9f;
    // The frames have to include both turning points, as the extremes are simply the outermost
    // positions seen on the way.
    for (int frame = 0; frame < 130; ++frame) {
        run.Frames(1);
        const float x = run.game().iron()->transform().position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_NEAR(lowest, left, 0.05f);
    EXPECT_NEAR(highest, right, 0.05f);
}

}  // namespace

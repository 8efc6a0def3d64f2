#include "game/core/start_board.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "game/board/board_geometry.h"
#include "game/core/board_framing.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/screen_layout.h"

using namespace testing_support;
using namespace testing_support::colours;

namespace {

// The board area's width on the default 540 x 960 screen, and how near the plate must fill it.
constexpr float kAreaWidthAt540 = 540 * (1 - 2 * game::ScreenLayout::kBoardSideMargin);
constexpr float kPixels = 1.5f;

// The plate's top face across the screen, in pixels.
float PlateWidthOnScreen(const game::GameScene& game, int width, int height) {
    const game::BoardGeometry board(width, height);
    const glm::vec3 centre = board.PinAreaCentre(game::BoardFraming::kPlateTop);
    const glm::vec3 half(board.PlateExtent().x / 2, 0, 0);
    return game.ScreenPointOf(centre + half).x - game.ScreenPointOf(centre - half).x;
}

struct StartBoardTest : GameTest {};

TEST_F(StartBoardTest, TheStartScreenShowsTheLevelsBoardAndNothingHalfBuilt) {
    GameTestScene run(OneLevel(Picture(3, 2, {Red, Green, Blue, Red, Green, Blue})));
    run.Frames(2);
    game::LevelManager& levels = *run.game().levelManager();
    game::Level& level = *run.game().levels()[0];
    game::StartBoard& start = *levels._startBoard.Get();
    ASSERT_EQ(run.game().gameManager()->levelState.Value(), game::Enums::LevelState::pause);

    // The board to be played, under the start panel, framed like the level's.
    EXPECT_TRUE(start.shown());
    EXPECT_EQ(start.pinCount(), 6);
    EXPECT_NEAR(PlateWidthOnScreen(run.game(), 3, 2), kAreaWidthAt540, kPixels);
    // No blank buttons, no dispenser or guide without a board; the level itself is not built.
    for (engine::GameObject* button : run.game().colourButtons())
        EXPECT_FALSE(button->activeInHierarchy());
    for (engine::GameObject* part : run.game().dispenser()->children())
        EXPECT_FALSE(part->activeInHierarchy()) << part->name();
    EXPECT_FALSE(run.game().guideCone()->activeInHierarchy());
    EXPECT_FALSE(level.gameObject().activeSelf());
    EXPECT_FALSE(log->Contains("Start Level"));
    EXPECT_FALSE(log->Contains("Saved İtem"));

    run.game().gameManager()->StartGame();
    EXPECT_FALSE(start.shown());
    EXPECT_EQ(start.pinCount(), 0);
    EXPECT_EQ(level.totalPins(), 6);
    // Only the level's pins stand: the start board's went back to the pool.
    EXPECT_EQ(run.scene().GetSystem<engine::ObjectPool>().ActiveCount("BackPin"), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(run.game().colourButtons()[i]->activeInHierarchy());
    for (engine::GameObject* part : run.game().dispenser()->children())
        EXPECT_TRUE(part->activeInHierarchy()) << part->name();
    EXPECT_TRUE(run.game().guideCone()->activeInHierarchy());
    // Its pins play: their triggers are on again.
    for (engine::GameObject* pin : level.pinParent->children())
        if (pin->activeSelf()) {
            EXPECT_TRUE(pin->GetComponent<engine::Collider>()->enabled());
        }
}

TEST_F(StartBoardTest, BackAtTheMenuTheNextLevelsBoardIsShown) {
    GameTestOptions options = Levels(2);
    options.levels[1] = MakeLevel("Level_1", FilledPicture(5, 4, Blue));
    GameTestScene run(std::move(options));
    game::GameManager& manager = *run.game().gameManager();
    manager.StartGame();
    manager.SkipLevel();
    game::StartBoard& start = *run.game().levelManager()->_startBoard.Get();
    EXPECT_TRUE(start.shown());
    EXPECT_EQ(start.pinCount(), 20);
    EXPECT_FALSE(run.game().levels()[0]->gameObject().activeSelf());
    for (engine::GameObject* part : run.game().dispenser()->children())
        EXPECT_FALSE(part->activeInHierarchy());
    EXPECT_NEAR(PlateWidthOnScreen(run.game(), 5, 4), kAreaWidthAt540, kPixels);
}

}  // namespace

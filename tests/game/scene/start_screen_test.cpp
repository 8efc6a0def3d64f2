// The start screen shows only what belongs to it: the board to be played (framed above the
// title and the hint, which keep clear of it and of the start control), the heads-up pills, the
// level and health. Nothing of the last level stays: no progress bar, dispenser, guide ring,
// colour buttons or finger; they come back when the level starts.

#include <gtest/gtest.h>

#include <string>

#include "engine/present/rect_transform.h"
#include "engine/present/ui_slider.h"
#include "game/board/board_geometry.h"
#include "game/core/board_framing.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;
using State = game::Enums::LevelState;

namespace {

struct CleanStartScreenTest : GameTest {
    static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        for (engine::GameObject* child : parent.children())
            if (child->name() == name) return child;
        return nullptr;
    }
    static engine::Rect2D RectOf(engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->screenRect();
    }
};

// What of play shows (active in the scene) while the start screen is up.
struct PlayPieces {
    bool bar, dispenser, guide, buttons, finger;
};

PlayPieces Shown(game::GameScene& game) {
    auto active = [](const engine::GameObject* object) {
        return object && object->activeInHierarchy();
    };
    bool dispenser = false;
    for (const engine::GameObject* part : game.dispenser()->children())
        dispenser |= active(part) && part->name() == "Nozzle";
    return {active(&game.uiManager()->ProgressSlider->gameObject()), dispenser,
            active(game.gameManager()->indicaterCone.Get()),
            active(game.colourButtons().front()), active(game.gameManager()->fingerObject.Get())};
}

}  // namespace

TEST_F(CleanStartScreenTest, AfterALevelTheNextStartScreenShowsNothingOfPlayWhichComesBackAtTheStart) {
    GameTestScene run(Levels(3));
    game::GameManager& manager = *run.game().gameManager();
    game::UiManager& ui = *run.game().uiManager();
    run.game().levelManager()->currentLevelIndex.SetValue(1);
    manager.StartGame();
    run.Frames(1);
    PlayPieces playing = Shown(run.game());
    ASSERT_TRUE(playing.bar && playing.dispenser && playing.guide && playing.buttons &&
                playing.finger);
    // The board done (its bar full) and the level passed; on to the next level.
    ui.UpdateSLider(static_cast<int>(ui.ProgressSlider->maxValue()));
    manager.EndGame(true);
    ASSERT_EQ(manager.levelState.Value(), State::pass);
    ui.NextBtn();
    run.Frames(1);
    ASSERT_EQ(manager.levelState.Value(), State::pause);
    ASSERT_TRUE(ui.startPanel->activeSelf());

    PlayPieces start = Shown(run.game());
    EXPECT_FALSE(start.bar) << "the last level's bar";
    EXPECT_FALSE(start.dispenser);
    EXPECT_FALSE(start.guide) << "the ring on the last level's last pin";
    EXPECT_FALSE(start.buttons);
    EXPECT_FALSE(start.finger);
    EXPECT_TRUE(run.game().boardFraming()->startScreen());

    manager.StartGame();
    run.Frames(1);
    PlayPieces again = Shown(run.game());
    EXPECT_TRUE(again.bar && again.dispenser && again.guide && again.buttons && again.finger);
    EXPECT_EQ(ui.ProgressSlider->value(), 0);
    EXPECT_FALSE(run.game().boardFraming()->startScreen());
}

TEST_F(CleanStartScreenTest, TheTitleAndHintStandBetweenTheBoardAndTheStartControlOnEveryScreen) {
    struct Board {
        int width, height;
    };
    const Board boards[] = {{7, 6}, {14, 7}, {7, 12}, {16, 16}, {128, 128}};
    const glm::ivec2 screens[] = {{540, 960}, {1080, 1920}, {720, 1600}, {960, 540}};
    GameTestScene run(OneLevel(FilledPicture(2, 2, colours::Red)));
    game::BoardFraming& framing = *run.game().boardFraming();
    engine::GameObject& panel = *run.game().uiManager()->startPanel;
    ASSERT_TRUE(panel.activeSelf());
    ASSERT_TRUE(framing.startScreen());
    engine::GameObject* title = Child(panel, "Title");
    engine::GameObject* hint = Child(panel, "Hint");
    engine::GameObject* start = Child(panel, "btnStart");
    ASSERT_TRUE(title && hint && start);
    for (const glm::ivec2& screen : screens)
        for (const Board& board : boards) {
            SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y) + ", board " +
                         std::to_string(board.width) + "x" + std::to_string(board.height));
            run.scene().input().SetScreenSize(screen.x, screen.y);
            run.Frames(1);  // the canvas follows the screen
            framing.Frame(board.width, board.height);
            const game::BoardGeometry geometry(board.width, board.height);
            const glm::vec3 centre = geometry.PinAreaCentre(game::BoardFraming::kPlateTop);
            const glm::vec3 half = geometry.PlateExtent() / 2.0f;
            // Screen points, the origin at the lower left.
            const float plateBottom =
                run.game().ScreenPointOf(centre - glm::vec3(0, 0, half.z)).y;
            const float plateTop = run.game().ScreenPointOf(centre + glm::vec3(0, 0, half.z)).y;
            EXPECT_GT(plateTop, plateBottom);
            EXPECT_LT(RectOf(*title).max.y, plateBottom) << "the title over the board";
            EXPECT_LE(RectOf(*hint).max.y, RectOf(*title).min.y + 0.5f);
            EXPECT_GE(RectOf(*hint).min.y, RectOf(*start).max.y - 0.5f);
            EXPECT_LE(plateTop, static_cast<float>(screen.y) * 0.775f + 1.5f)
                << "the board stays under the heads-up band";
        }
}

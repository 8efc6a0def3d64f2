#include "game/economy/store/store_panel.h"

#include <gtest/gtest.h>

#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"
#include "tests/game/flow/stand_in_level_flow.h"

using namespace testing_support;

namespace {

// The store on the real game scene, reached through the main screen's handles the front-ends use.
using StorePanelTest = GameScreenTest;

}  // namespace

TEST_F(StorePanelTest, ThePauseOfTheFifthLevelOpensTheStoreOverTheStartScreen) {
    // From index 2 the first round of StartGame and StartNextLevel leads to index 3 and the second
    // to index 4, so the same steps are seen once without the store and once with it.
    levels.currentLevelIndex.SetValue(2);
    manager.StartGame();
    manager.StartNextLevel();
    EXPECT_FALSE(Shown(ui.storeGameObject)) << "not at level index 3";
    manager.StartGame();
    manager.StartNextLevel();
    ASSERT_EQ(levels.currentLevelIndex.Value(), 4);
    EXPECT_TRUE(Shown(ui.storeGameObject));
    EXPECT_TRUE(Shown(ui.startPanel));
    manager.StartGame();
    EXPECT_FALSE(Shown(ui.storeGameObject)) << "any later state hides it";
}

TEST_F(StorePanelTest, TheStoreControlsOpenAndCloseTheStore) {
    manager.StartGame();
    Tap(ui.btnStore);
    EXPECT_TRUE(Shown(ui.storeGameObject));
    Tap(ui.btnCloseStore);
    EXPECT_FALSE(Shown(ui.storeGameObject));
}

// The panel reads the flow through its face alone: a stand-in flow drives it.
TEST_F(GameTest, StorePanelOpensByItselfOnlyOverThePauseOfItsLevel) {
    engine::Scene scene;
    auto& flow = scene.CreateObject("Flow").AddComponent<StandInLevelFlow>();
    engine::GameObject& store = scene.CreateObject("StorePanel");
    auto& panel = scene.CreateObject("Host").AddComponent<game::StorePanel>();
    panel.storeGameObject = &store;
    panel._flow = &flow;
    store.SetActive(false);
    flow.levelState.SetValue(game::Enums::LevelState::start);
    scene.Load();
    scene.Frame(1.0 / 60);

    struct Case {
        int index;
        game::Enums::LevelState state;
        bool opens;
    };
    const Case cases[] = {
        {4, game::Enums::LevelState::pause, true},  {3, game::Enums::LevelState::pause, false},
        {5, game::Enums::LevelState::pause, false}, {4, game::Enums::LevelState::start, false},
        {4, game::Enums::LevelState::pass, false},
    };
    for (const Case& c : cases) {
        // Hidden again before each case, so a store found open was opened by this Enter and not by
        // an earlier case.
        store.SetActive(false);
        flow.Enter(c.index, c.state);
        EXPECT_EQ(store.activeSelf(), c.opens)
            << "index " << c.index << " state " << game::ToString(c.state);
    }
}

/*
 * Takes one reference at a time away from a freshly built game scene, runs the step that would use
 * it, and compares the error log with the exact line expected. The cases cover the game manager's
 * ad gate, the reward manager's wallet and the screen's reward manager.
 */
#include "game/flow/wiring.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/game_manager.h"
#include "game/economy/reward_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/reward_type.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;

namespace {

using WiringTest = GameTest;

}  // namespace

// A reference the scene builder left unset says which, what is lost, and where it is set; the
// rest of the step still runs.
TEST_F(WiringTest, AMissingReferenceNamesItselfAndTheFixAndTheStepGoesOn) {
    struct Case {
        const char* what;
        std::function<void(GameTestScene&)> unwire;
        std::function<void(GameTestScene&)> act;
        // Tells whether the rest of the step has run. The cases that return true have nothing
        // further to look at and rest on the error line and on `act` coming back.
        std::function<bool(GameTestScene&)> wentOn;
        std::string error;
    };
    const Case cases[] = {
        {"no ad gate",
         [](GameTestScene& run) { run.game().gameManager()->_adSettings = {}; },
         [](GameTestScene& run) {
             run.game().gameManager()->StartGame();
             run.game().gameManager()->EndGame(false);
         },
         [](GameTestScene& run) {
             // EndGame(false) is what leads to fail, so reaching that state shows that the unset
             // ad gate did not cut the step short.
             return run.game().gameManager()->levelState.Value() == game::Enums::LevelState::fail;
         },
         "GameManager: _adSettings is not wired (going on without an interstitial); set it in "
         "GameSceneBuilder::WireCollaborators"},
        {"no wallet for rewards",
         [](GameTestScene& run) { run.game().rewardManager()->_wallet = {}; },
         [](GameTestScene& run) {
             run.game().rewardManager()->AddReward(game::RewardType::Star, 5, "");
         },
         [](GameTestScene&) { return true; },
         "RewardManager: _wallet is not wired (the reward of 5 Star is not granted); set it in "
         "GameSceneBuilder::WireCollaborators"},
        {"no reward manager on the screen",
         [](GameTestScene& run) { run.game().uiManager()->_rewards = {}; },
         [](GameTestScene& run) { run.game().uiManager()->AddHealthReturnCall(true); },
         [](GameTestScene&) { return true; },
         "UiManager: _rewards is not wired (the extra health is not granted); set it in "
         "GameSceneBuilder::WireCollaborators"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameTestScene run(Levels(1));
        c.unwire(run);
        // Cleared after the scene is built and the reference is taken away, so the list compared
        // below holds just what `act` logs.
        log->Clear();
        c.act(run);
        // The whole list is compared, so a second error line from the same step fails the case as
        // well.
        EXPECT_EQ(log->Texts(engine::LogLevel::Error), std::vector<std::string>{c.error});
        EXPECT_TRUE(c.wentOn(run));
    }
}

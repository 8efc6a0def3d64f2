#include "game/services/rate/rate_us_prompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/services/rate/rate_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"
#include "tests/game/flow/stand_in_level_flow.h"

using namespace testing_support;

namespace {

// The prompt on the real game scene, reached through the main screen's handles the front-ends use.
struct RateUsPromptTest : GameScreenTest {
    long Requests() const {
        std::vector<std::string> lines = log->Texts();
        // Counts lines equal to the whole text, so a test can tell one request from two.
        return std::count(lines.begin(), lines.end(), "Review Requested");
    }
};

}  // namespace

TEST_F(RateUsPromptTest, RateNoHidesThePromptAtOnce) {
    ASSERT_TRUE(Shown(ui.rateUsPanel)) << "it opens on every launch";
    Tap(ui.btnRateNo);
    EXPECT_FALSE(Shown(ui.rateUsPanel));
    EXPECT_EQ(Requests(), 0);
}

TEST_F(RateUsPromptTest, RateYesAsksForAReviewAtOnceAndShrinksThePromptAway) {
    ui.btnRateYes->Click();
    EXPECT_TRUE(log->Contains(game::RateUsPrompt::kRateUsClickedLine));
    EXPECT_TRUE(log->Contains("Review Requested")) << "in the frame of the click";
    // At 60 frames a second the panel must still show after 174 frames and be gone after 182,
    // about 3.03 s, which brackets a 3 s shrink.
    test.Frames(174);  // 2.9 s
    EXPECT_TRUE(Shown(ui.rateUsPanel));
    test.Frames(8);
    EXPECT_FALSE(Shown(ui.rateUsPanel));
}

// The rate control of the heads-up display asks for a review and leaves the card as it is.
TEST_F(RateUsPromptTest, TheHeadsUpRateControlAsksForAReview) {
    manager.StartGame();
    ui.btnRateUs->Click();
    EXPECT_TRUE(log->Contains(game::RateUsPrompt::kRateUsClickedLine));
    EXPECT_EQ(Requests(), 1);
}

TEST_F(RateUsPromptTest, TheThirdLevelAsksForAReviewAtEachStart) {
    // Indexes count from zero: index 1 is the second level, which must not ask, and StartNextLevel
    // then moves on to index 2, the third.
    levels.currentLevelIndex.SetValue(1);
    manager.StartGame();
    EXPECT_FALSE(log->Contains("Review Requested"));
    manager.StartNextLevel();
    manager.StartGame();
    ASSERT_EQ(levels.currentLevelIndex.Value(), 2);
    EXPECT_TRUE(log->Contains("Review Requested"));
    // Without this the request from the first start would satisfy the check after the restart.
    log->Clear();
    manager.EndGame(false);
    manager.Restart();
    EXPECT_TRUE(log->Contains("Review Requested")) << "again at a restart";
}

// The prompt reads the flow through its face alone: a stand-in flow drives it.
TEST_F(GameTest, RateUsPromptFollowsTheLevelStateAndIndexOfAnyFlow) {
    engine::Scene scene;
    auto& flow = scene.CreateObject("Flow").AddComponent<StandInLevelFlow>();
    auto& rate = scene.CreateObject("RateManager").AddComponent<game::RateManager>();
    auto& prompt = scene.CreateObject("Prompt").AddComponent<game::RateUsPrompt>();
    // Both links are set before Load, so the prompt has them when the scene comes up.
    prompt._flow = &flow;
    prompt._rateManager = &rate;
    scene.Load();
    scene.Frame(1.0 / 60);

    struct Case {
        int index;
        game::Enums::LevelState state;
        bool asks;
    };
    // Only index 2 together with the start state asks. The other rows change one of the two at a
    // time, so neither is enough alone.
    const Case cases[] = {
        {2, game::Enums::LevelState::start, true},  {1, game::Enums::LevelState::start, false},
        {2, game::Enums::LevelState::pause, false}, {2, game::Enums::LevelState::fail, false},
        {3, game::Enums::LevelState::start, false},
    };
    for (const Case& c : cases) {
        log->Clear();
        flow.Enter(c.index, c.state);
        EXPECT_EQ(log->Contains("Review Requested"), c.asks)
            << "index " << c.index << " state " << game::ToString(c.state);
    }
}

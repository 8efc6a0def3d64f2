#include "game/ui/ambiance/ambiance_manager.h"

#include <gtest/gtest.h>

#include "engine/present/material.h"
#include "engine/present/ui_image.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ambiance/ambiance_kit.h"
#include "tests/game/flow/stand_in_level_flow.h"

using namespace testing_support;
using game::Enums;

namespace {

// The three channels are equal, so the tests can compare the red one alone.
engine::Color Grey(float level) {
    return {level, level, level, 1};
}

// Four moods told apart by their colours; a background and one image in each group.
struct AmbianceTest : GameTest {
    // The scene comes first because the members below are references to objects created in it, in
    // this order.
    engine::Scene scene;
    StandInLevelFlow& flow = scene.CreateObject("Flow").AddComponent<StandInLevelFlow>();
    game::AmbianceManager& manager =
        scene.CreateObject("Ambiance").AddComponent<game::AmbianceManager>();
    engine::UiImage& background =
        scene.CreateObject("Background").AddComponent<engine::UiImage>("mood_background");
    engine::UiImage& first = scene.CreateObject("First").AddComponent<engine::UiImage>();
    engine::UiImage& second = scene.CreateObject("Second").AddComponent<engine::UiImage>();

    AmbianceTest() {
        // Mood k gets four greys from 0.1k to 0.1k + 0.03, so mood 2 has 0.20, 0.21, 0.22 and
        // 0.23. A colour put in the wrong place therefore shows up as a different number.
        for (int k = 0; k < 4; ++k)
            manager.ambiances.push_back({Grey(0.1f * k), Grey(0.1f * k + 0.01f),
                                         Grey(0.1f * k + 0.02f), Grey(0.1f * k + 0.03f),
                                         "mood " + std::to_string(k)});
        manager.background = &background;
        manager.firstGradients.push_back(&first);
        manager.secondGradients.push_back(&second);
        manager._flow = &flow;
        scene.Load();
        scene.Frame(1.0 / 60);
    }
    // The mood the background and the shapes show, by its top colour.
    int ShownMood() const {
        const float top = background.material()->GetColor(game::AmbianceManager::kTopColor).r;
        // Adding a half before the cast guards against a float just under the mark: a top colour
        // of 0.3 gives 3.5 and so mood 3.
        return static_cast<int>(top * 10 + 0.5f);
    }
};

TEST_F(AmbianceTest, EveryStartPicksTheMoodOfTheLevelIndexAroundTheList) {
    struct Case {
        int index;
        int mood;
    };
    // With four moods the index wraps by remainder: 4 and 8 give mood 0, 5 gives 1 and 6 gives 2.
    // The order makes the mood change between most rows.
    for (Case c : {Case{0, 0}, Case{4, 0}, Case{8, 0}, Case{5, 1}, Case{3, 3}, Case{6, 2}}) {
        flow.Enter(c.index, Enums::LevelState::start);
        EXPECT_EQ(manager.currentIndex(), c.mood) << "level index " << c.index;
        EXPECT_EQ(ShownMood(), c.mood);
        const game::Ambiance& mood = manager.ambiances[static_cast<std::size_t>(c.mood)];
        EXPECT_EQ(background.material()->GetColor(game::AmbianceManager::kBotColor).r,
                  mood.bottomBackgroundColor.r);
        EXPECT_EQ(first.color().r, mood.gradientColor.r);
        EXPECT_EQ(second.color().r, mood.gradientColorTwo.r);
    }
}

TEST_F(AmbianceTest, OtherStatesChangeNothing) {
    // Mood 1 is set first. The states below come with index 2, so a state that wrongly picked a
    // mood would show 2.
    flow.Enter(1, Enums::LevelState::start);
    for (Enums::LevelState state : {Enums::LevelState::pause, Enums::LevelState::stageend,
                                    Enums::LevelState::pass, Enums::LevelState::fail}) {
        flow.Enter(2, state);
        EXPECT_EQ(ShownMood(), 1) << game::ToString(state);
    }
}

TEST_F(AmbianceTest, TheBackgroundGetsItsOwnSurfaceSettings) {
    auto shared = std::make_shared<engine::Material>("Shared");
    // The material is handed to the background from outside, as if other images used it too.
    // Setting a mood must leave it untouched and give the background another one to write to.
    background.SetMaterial(shared);
    manager.SetAmbiance(2);
    EXPECT_NE(background.material(), shared);
    EXPECT_FALSE(shared->HasProperty(game::AmbianceManager::kTopColor));
    EXPECT_EQ(ShownMood(), 2);
}

TEST_F(AmbianceTest, ARandomMoodComesFromTheInjectedSource) {
    // The source receives the number of moods and returns an index below it. Returning bound - 1
    // gives 3 only if the manager passed 4.
    manager.random = [](int bound) { return bound - 1; };
    manager.SetRandomAmbiance();
    EXPECT_EQ(manager.currentIndex(), 3);
}

TEST_F(AmbianceTest, AMoodOutsideTheListIsRefusedWithAnErrorLine) {
    manager.SetAmbiance(1);
    // The valid indexes are 0 to 3, so 4 is the first one outside. Mood 1, set just before, must
    // stay on show.
    manager.SetAmbiance(4);
    EXPECT_EQ(ShownMood(), 1);
    EXPECT_TRUE(log->Contains("AmbianceManager: no mood 4 of 4"));
}

// On the game scene: the kit's moods, at least six, each of its own; the ironing stage keeps
// the mood of its bead stage.
TEST_F(GameTest, TheGamesMoodsFollowTheLevelAndItsIroningStageKeepsIt) {
    const auto& moods = game::AmbianceKit::Moods();
    ASSERT_GE(moods.size(), 6u);
    // Compares each pair once. The hex form is what has to differ, so two top colours that round
    // to the same hex text count as equal.
    for (std::size_t a = 0; a < moods.size(); ++a)
        for (std::size_t b = a + 1; b < moods.size(); ++b)
            EXPECT_NE(moods[a].topBackgroundColor.ToHexRgb(),
                      moods[b].topBackgroundColor.ToHexRgb());

    GameTestScene test(Levels(3));
    auto* manager = test.scene().FindObjectOfType<game::AmbianceManager>();
    ASSERT_NE(manager, nullptr);
    game::LevelManager& levels = *test.game().levelManager();
    game::GameManager& game = *test.game().gameManager();
    // With at least six moods, index 2 does not wrap, so the expected mood equals the level index.
    levels.currentLevelIndex.SetValue(2);
    game.StartGame();
    test.Frames(2);
    EXPECT_EQ(manager->currentIndex(), 2);
    game.EndStage(true, false);
    ASSERT_EQ(game.levelState.Value(), Enums::LevelState::stageend);
    test.Frames(2);
    // The state comes back to start here, which is the state that picks a mood, so a wrong choice
    // for the second stage would show in the last check.
    game.BeginNextStage();
    test.Frames(2);
    ASSERT_EQ(game.levelState.Value(), Enums::LevelState::start);
    EXPECT_EQ(manager->currentIndex(), 2) << "the ironing stage keeps the mood";
}

}  // namespace

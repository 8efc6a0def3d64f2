// What the view reports of the in-game ad countdown and the audio logo ad in the built game: the
// dial by its field names while it counts, and the logo's place while a spot plays.

#include <gtest/gtest.h>

#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/scene/game_test_scene.h"
#include "game/shared/object_names.h"
#include "game/view/game_view.h"

using namespace testing_support;

namespace {

struct AdCountdownAudioViewTest : GameTest {
    static GameTestOptions Options() {
        GameTestOptions options;
        options.levels = {MakeLevel("Level_First", FilledPicture(2, 2, colours::Red)),
                          MakeLevel("Level_Second", FilledPicture(3, 3, colours::Blue))};
        options.settings["ads.enabled"] = true;
        // The countdown runs while the remote configuration holds its interval.
        options.settings["analytics.remoteConfig.autoadinterval"] = "100";
        options.settings["ads.enableAudioAds"] = true;
        return options;
    }
    void RunFor(double seconds) { run.Frames(int(seconds * 60)); }

    GameTestScene run{Options()};
    game::GameView view{run.game()};
};

TEST_F(AdCountdownAudioViewTest, TheSpotAndThenTheCountdownShowDuringPlayOfTheSecondLevel) {
    view.StartLevel(1);
    RunFor(59);
    ASSERT_TRUE(view.audioAd());
    EXPECT_TRUE(view.audioAd()->started);
    EXPECT_FALSE(view.audioAd()->playing);
    RunFor(2);
    auto audio = view.audioAd();
    EXPECT_TRUE(audio->playing);
    EXPECT_EQ(audio->spotsPlayed, 1u);
    EXPECT_EQ(audio->logoX, 0);
    EXPECT_EQ(audio->logoY, 20);
    EXPECT_EQ(audio->logoSize, 70);

    engine::GameObject* dial = view.screen().Object(game::ObjectNames::AdCountdownPanel);
    ASSERT_NE(dial, nullptr);
    EXPECT_FALSE(dial->activeInHierarchy());
    RunFor(21);  // 82 s: the countdown has begun
    auto countdown = view.adCountdown();
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(countdown->counting);
    EXPECT_TRUE(countdown->shown);
    EXPECT_TRUE(dial->activeInHierarchy());
    engine::UiText* seconds = view.screen().Label(game::ObjectNames::AdCountdownText);
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->text(), countdown->seconds);
    EXPECT_TRUE(countdown->seconds == "4" || countdown->seconds == "3") << countdown->seconds;
    RunFor(6);
    EXPECT_FALSE(view.adCountdown()->shown);
}

}  // namespace

// The clips the built game plays: a bead laid, a wrong bead, the bead stage passed and the level
// passed, each through a source on the scene, heard at the sound setting's master volume.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/present/audio_listener.h"
#include "engine/present/audio_recorder.h"
#include "engine/present/audio_source.h"
#include "game/board/level_path_builder.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/scene/bead_hand.h"
#include "game/scene/board_probe.h"
#include "game/shared/sound_clips.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;
using State = game::Enums::LevelState;
using Clips = std::vector<std::string>;

namespace {

constexpr int kBlue = 1;
constexpr int kLevel = 3;
const std::string kBead{game::SoundClips::kBeadLaid.name};
const std::string kWrong{game::SoundClips::kWrongBead.name};
const std::string kStage{game::SoundClips::kStagePassed.name};
const std::string kLevelPassed{game::SoundClips::kLevelPassed.name};
const std::string kPanel{game::SoundClips::kPanelShown.name};

// Three pins, red, red and (last in pin order) blue.
game::LevelImage RedRedBlue() {
    std::vector<game::Rgba8> pixels(3, colours::Red);
    pixels[game::LevelPathBuilder::CellOfPin(2, 3, 1).column] = colours::Blue;
    return Picture(3, 1, pixels);
}

struct GameSoundsTest : GameTest {
    std::unique_ptr<GameTestScene> run;
    std::unique_ptr<BeadHand> hand;
    std::shared_ptr<engine::AudioRecorder> recorder = std::make_shared<engine::AudioRecorder>();

    GameSoundsTest() {
        GameTestOptions options;
        for (int i = 0; i < 5; ++i)
            options.levels.push_back(MakeLevel("Level_" + std::to_string(i), RedRedBlue()));
        run = std::make_unique<GameTestScene>(std::move(options));
        hand = std::make_unique<BeadHand>(*run);
        run->scene().GetSystem<engine::AudioListener>().SetOutput(recorder);
        run->game().levelManager()->currentLevelIndex.SetValue(kLevel);
        // Pin 0's bead comes from a save, so the board fills whichever pin the first step reaches.
        run->prefs().SetString("LevelState",
                               R"({"levelID":3,"wrongItems":null,"followerPercent":1.0,)"
                               R"("itemCount":1,"levelName":"Level_3"})");
    }

    game::GameManager& manager() { return *run->game().gameManager(); }
    game::LevelManager& levels() { return *run->game().levelManager(); }
    State state() { return manager().levelState.Value(); }

    // From the start to the stage's end: one wrong (blue) bead, then the last (blue) one.
    void PlayTheBeadStage() {
        manager().StartGame();
        ASSERT_EQ(state(), State::start);
        ASSERT_TRUE(hand->LayRightAfterALift(kBlue));
        ASSERT_EQ(run->game().player()->WrongNumber, 1);
        hand->Lift(kBlue);
        ASSERT_TRUE(hand->LayWith(kBlue));
        hand->Lift(kBlue);
        ASSERT_EQ(state(), State::stageend);
    }

    // The stage-complete panel's continue, then the level ends passed as the last bead is
    // pressed (the iron's drag has its own tests).
    void PassTheIroningStage() {
        run->game().uiManager()->StartNextStage();
        ASSERT_EQ(state(), State::start);
        ASSERT_EQ(levels().currentLevel()->currentStage, 2);
        manager().EndGame(true);
        ASSERT_EQ(state(), State::pass);
    }
};

}  // namespace

TEST_F(GameSoundsTest, EachBeadWrongBeadStagePassAndLevelPassPlaysItsClip) {
    PlayTheBeadStage();
    hand->Wait(0.1);
    EXPECT_EQ(recorder->clipsPlayed(), (Clips{kBead, kWrong, kBead, kStage}));
    hand->Wait(2.5);
    PassTheIroningStage();
    // The stage-complete panel came up meanwhile.
    EXPECT_EQ(recorder->clipsPlayed(),
              (Clips{kBead, kWrong, kBead, kStage, kPanel, kLevelPassed}));
    EXPECT_EQ(recorder->plays.back().length, game::SoundClips::kLevelPassed.seconds);
}

TEST_F(GameSoundsTest, TheSoundsComeFromTheDispenserTheErrorFlashAndTheScreen) {
    PlayTheBeadStage();
    hand->Wait(0.1);
    ASSERT_EQ(recorder->plays.size(), 4u);
    auto objectOf = [&](int play) { return recorder->plays[play].player->gameObject().name(); };
    EXPECT_EQ(objectOf(0), run->game().player()->gameObject().name());
    EXPECT_EQ(objectOf(1), run->game().uiManager()->errorObject->name());
    EXPECT_EQ(objectOf(3), run->game().uiManager()->gameObject().name());
}

TEST_F(GameSoundsTest, WithSoundOffTheMasterVolumeIsSilentAndTheCompletionSoundIsNotPlayed) {
    manager().soundEnabled.SetValue(false);
    EXPECT_EQ(recorder->volumes, std::vector<float>{0.0f});
    PlayTheBeadStage();
    hand->Wait(0.1);
    EXPECT_EQ(recorder->clipsPlayed(), (Clips{kBead, kWrong, kBead}));
}

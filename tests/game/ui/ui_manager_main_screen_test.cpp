// The main screen on the real game scene: the heads-up display, the panels by level state, the
// star counter, the level-complete fill, the settings toggles and the small panels.

#include <gtest/gtest.h>

#include <vector>

#include "engine/present/animator.h"
#include "engine/present/audio_listener.h"
#include "engine/present/audio_recorder.h"
#include "engine/present/material.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "game/ads/ad_manager.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/economy/economy.h"
#include "game/scene/game_test_scene.h"
#include "game/services/connection_checker.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;
using game::CoinTypes;
using game::Enums;

namespace {

// The references below are taken from test, which is therefore declared first. The options are a
// constructor argument so that a derived fixture can bring its own levels, while the default lets
// the test framework create this one without arguments.
struct MainScreenTest : GameTest {
    explicit MainScreenTest(GameTestOptions options = Levels(3)) : test(std::move(options)) {}

    GameTestScene test;
    game::UiManager& ui = *test.game().uiManager();
    game::GameManager& manager = *test.game().gameManager();
    game::LevelManager& levels = *test.game().levelManager();
    game::Economy& economy = *test.game().economy();

    // Asks for the state in the hierarchy, so a control that is active itself but sits in a hidden
    // panel counts as hidden.
    static bool Shown(const engine::ObjectRef& object) { return object->activeInHierarchy(); }
    static bool Shown(const engine::ComponentRef<engine::UiButton>& button) {
        return button->gameObject().activeInHierarchy();
    }

    void Tap(const engine::ComponentRef<engine::UiButton>& button) { test.Tap(button); }

    // The star label after each of the next frames, until it has stood still for a frame.
    std::vector<int> CountedStars() {
        std::vector<int> shown;
        std::string last = ui.txtStar->text();
        // The limit ends the loop if the label never settles. The longest count in these tests
        // takes 20 frames.
        for (int frame = 0; frame < 100; ++frame) {
            test.Frames(1);
            // Leaves before the value is added, so the final number appears once. A label that
            // does not move in the first frame gives an empty list.
            if (ui.txtStar->text() == last) break;
            last = ui.txtStar->text();
            shown.push_back(std::stoi(last));
        }
        return shown;
    }

    // The level at this index is passed and its level-complete panel has just opened.
    void PassLevel(int levelIndex) {
        // The index is set before StartGame(), so the start and the pass both belong to this
        // level.
        levels.currentLevelIndex.SetValue(levelIndex);
        manager.StartGame();
        manager.EndGame(true);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(manager.levelState.Value(), Enums::LevelState::pass);
        // Steps one frame at a time and stops on the frame that opens the panel, so callers count
        // their own frames from that moment. The limit of 200 frames is about 3.3 s.
        for (int frame = 0; frame < 200 && !Shown(ui.LevelCompletePanel); ++frame) test.Frames(1);
        ASSERT_TRUE(Shown(ui.LevelCompletePanel));
    }

    // The material holds the fill as a fraction, while the label shows it in hundredths: 0.68 goes
    // with %68.
    float FillRate() {
        return ui.progressionFillImage->material()->GetFloat(game::UiManager::kFillRateParameter);
    }
};

// Writes out a count from pairs of step and repetitions. The start itself is left out because the
// step is added before each value is stored: Counting(3, {{2, 14}, {1, 1}}) gives 5, 7 and so on
// to 31, then 32.
std::vector<int> Counting(int from, const std::vector<std::pair<int, int>>& stepsAndTimes) {
    std::vector<int> shown;
    for (auto [step, times] : stepsAndTimes)
        for (int i = 0; i < times; ++i) shown.push_back(from += step);
    return shown;
}

}  // namespace

TEST_F(MainScreenTest, AtCreationTheStartScreenShowsTheLevelAndTheAmounts) {
    EXPECT_TRUE(Shown(ui.startPanel));
    EXPECT_TRUE(Shown(ui.mainButtonsPanel));
    EXPECT_TRUE(Shown(ui.rateUsPanel)) << "the rate-us prompt opens on every launch";
    EXPECT_FALSE(Shown(ui.noNetworkPanel));
    EXPECT_FALSE(Shown(ui.storeGameObject));
    EXPECT_EQ(ui.levelText->text(), "LEVEL 1");
    EXPECT_EQ(ui.txtStar->text(), "0");
    EXPECT_EQ(ui.txtTicket->text(), "0");
    EXPECT_EQ(ui.txtHealth->text(), "3");
    EXPECT_NE(ui._audioSource.Get(), nullptr);
}

TEST_F(GameTest, StoredAmountsAndLevelAreShownAtLaunch) {
    // Both scenes below are built from these same options, which is how the second finds what the
    // first stored.
    GameTestOptions options = SavedLevels(3);
    {
        // The inner block destroys the first game before the second is built, like quitting and
        // launching again.
        GameTestScene first(options);
        first.game().economy()->AddCoin(CoinTypes::Star, 40);
        first.game().economy()->AddCoin(CoinTypes::Ticket, 2);
        first.game().gameManager()->StartGame();
        first.game().gameManager()->StartNextLevel();
    }
    GameTestScene again(options);
    game::UiManager& ui = *again.game().uiManager();
    EXPECT_EQ(ui.txtStar->text(), "40");
    EXPECT_EQ(ui.txtTicket->text(), "2");
    // The label counts from 1 and the index from 0: one step on from the first level gives index
    // 1, shown as 2.
    EXPECT_EQ(ui.levelText->text(), "LEVEL 2");
}

TEST_F(MainScreenTest, StarChangesCountAStepAFrameToTheirEnd) {
    struct Case {
        int change;
        std::vector<std::pair<int, int>> steps;
    };
    // Carried from case to case, since the stars are not reset: the totals are 7, 27, 48, 73 and
    // 43.
    int total = 0;
    // Up to 20 stars the label moves by one a frame. A change of 21 or 25 goes by two, with a last
    // step cut to the one star left, and a loss of 30 goes down by three.
    for (const Case& c : {Case{7, {{1, 7}}}, Case{20, {{1, 20}}}, Case{21, {{2, 10}, {1, 1}}},
                          Case{25, {{2, 12}, {1, 1}}}, Case{-30, {{-3, 10}}}}) {
        economy.AddCoin(CoinTypes::Star, c.change);
        EXPECT_EQ(CountedStars(), Counting(total, c.steps)) << "a change of " << c.change;
        total += c.change;
        EXPECT_EQ(ui.txtStar->text(), std::to_string(total));
    }
    EXPECT_TRUE(log->Contains("2 replaced set"));
}

TEST_F(MainScreenTest, AChangeWhileTheLabelCountsEndsAtTheTotal) {
    economy.AddCoin(CoinTypes::Star, 7);
    // Three frames show 3 of the 7 stars, which leaves the label in the middle of its count when
    // the next change comes.
    test.Frames(3);
    ASSERT_EQ(ui.txtStar->text(), "3");
    economy.AddCoin(CoinTypes::Star, 25);
    std::vector<int> counted = CountedStars();
    // The 4 stars left and the 25 new ones count as one change of 29: 2 a frame, then 1.
    EXPECT_EQ(counted, Counting(3, {{2, 14}, {1, 1}}));
    EXPECT_EQ(ui.txtStar->text(), "32");
    // No frame runs between the two changes, so both are waiting when the label next moves: 32 - 2
    // + 1 = 31.
    economy.AddCoin(CoinTypes::Star, -2);
    economy.AddCoin(CoinTypes::Star, 1);
    CountedStars();
    EXPECT_EQ(ui.txtStar->text(), "31") << "two changes in one frame";
}

TEST_F(MainScreenTest, ATicketChangeIsShownAtOnce) {
    economy.AddCoin(CoinTypes::Ticket, 3);
    // Read without running a frame, so the label must be written during the AddCoin() call, unlike
    // the star label, which counts up over frames.
    EXPECT_EQ(ui.txtTicket->text(), "3");
    economy.AddCoin(CoinTypes::Ticket, -1);
    EXPECT_EQ(ui.txtTicket->text(), "2");
    EXPECT_EQ(ui.txtStar->text(), "0");
    EXPECT_TRUE(log->Contains("3 replaced set"));
}

TEST_F(MainScreenTest, HealthIsShownAsItChanges) {
    test.game().player()->health.SetValue(1);
    EXPECT_EQ(ui.txtHealth->text(), "1");
}

TEST_F(MainScreenTest, AStartShowsTheBoardControlsAndHidesTheMenu) {
    manager.StartGame();
    EXPECT_FALSE(Shown(ui.startPanel));
    EXPECT_FALSE(Shown(ui.mainButtonsPanel));
    // Goes through pointers so that the loop refers to the manager's own references.
    for (auto* button : {&ui.btnStore, &ui.btnRateUs, &ui.btnSkip, &ui.btnBack})
        EXPECT_TRUE(Shown(*button)) << (*button)->gameObject().name();
    EXPECT_TRUE(ui.btnSkip->gameObject().GetComponent<engine::Animator>()->IsPlaying(
        game::UiManager::kHideSkipState));
    EXPECT_FALSE(Shown(ui.imgUtu));

    // Ending a stage is not a pass: the state becomes stageend, and the controls for the board go
    // away while the two shown by the start remain.
    manager.EndStage(true, true);
    EXPECT_EQ(manager.levelState.Value(), Enums::LevelState::stageend);
    EXPECT_FALSE(Shown(ui.btnSkip));
    EXPECT_FALSE(Shown(ui.btnBack));
    EXPECT_TRUE(Shown(ui.btnStore)) << "the store and rate controls stay once shown";
    EXPECT_TRUE(Shown(ui.btnRateUs));
}

TEST_F(MainScreenTest, TheSkipControlIsNudgedEverySixtySeconds) {
    manager.StartGame();
    auto* animator = ui.btnSkip->gameObject().GetComponent<engine::Animator>();
    test.Frames(238, 0.25);  // 59.5 s
    EXPECT_FALSE(animator->IsPlaying(game::UiManager::kShowSkipState));
    // Three more frames reach 60.25 s, just past the minute; the four after them reach 61.25 s, by
    // which time the nudge must be over and not have started again.
    test.Frames(3, 0.25);
    EXPECT_TRUE(animator->IsPlaying(game::UiManager::kShowSkipState));
    test.Frames(4, 0.25);
    EXPECT_FALSE(animator->IsPlaying(game::UiManager::kShowSkipState)) << "once a minute";
}

TEST_F(MainScreenTest, TheFirstLevelFillsToFullInBlueWithItsPictureAndNoClaim) {
    PassLevel(0);
    // 150 frames are 2.5 s, and at 50 points a second the fill needs 2 s to reach 100.
    test.Frames(150);
    EXPECT_EQ(ui.progressionPercentageText->text(), "%100");
    EXPECT_FLOAT_EQ(FillRate(), 1.0f);
    EXPECT_EQ(ui.progressionFillImage->color(), engine::Color::Blue());
    EXPECT_TRUE(Shown(ui.imgUtu));
    EXPECT_FALSE(Shown(ui.btnClaimColor));
    EXPECT_FALSE(Shown(ui.btnLoseColor));
    EXPECT_TRUE(Shown(ui.btnNextLevel));
}

TEST_F(MainScreenTest, APassPlaysTheCompletionSoundOnlyWithSoundOn) {
    // Takes the place of the sound output and notes each clip played, so the test can check sounds
    // without hearing them.
    auto recorder = std::make_shared<engine::AudioRecorder>();
    test.scene().GetSystem<engine::AudioListener>().SetOutput(recorder);
    manager.soundEnabled.SetValue(false);
    manager.StartGame();
    manager.EndGame(true);
    // The first pass happens with sound off and must leave the record empty, so whatever is found
    // at the end comes from the second pass.
    EXPECT_TRUE(recorder->plays.empty());
    manager.soundEnabled.SetValue(true);
    // Moves on from the passed level before the next start, so that the second EndGame() is a new
    // pass.
    manager.StartNextLevel();
    manager.StartGame();
    manager.EndGame(true);
    // Comparing the whole list also fails if the clip is played twice or another one joins it.
    EXPECT_EQ(recorder->clipsPlayed(), std::vector<std::string>{"LevelComplete"});
}

TEST_F(MainScreenTest, TheSecondLevelEndsAtSixtyEightWithoutAClaim) {
    PassLevel(1);
    // Four seconds is far more than the 1.36 s needed for 68 points, so the value read is where
    // the fill stops and not a point on its way.
    test.Frames(240);
    EXPECT_EQ(ui.progressionPercentageText->text(), "%68");
    EXPECT_FLOAT_EQ(FillRate(), 0.68f);
    EXPECT_FALSE(Shown(ui.btnClaimColor));
    EXPECT_FALSE(Shown(ui.btnLoseColor));
    EXPECT_TRUE(Shown(ui.btnNextLevel));
    EXPECT_FALSE(Shown(ui.imgUtu));
}

TEST_F(MainScreenTest, TheFillClimbsFiftyPointsASecondAndRoundsHalvesToEven) {
    PassLevel(1);
    std::vector<std::string> texts;
    for (int frame = 0; frame < 7; ++frame) {
        test.Frames(1, 0.25);
        texts.push_back(ui.progressionPercentageText->text());
    }
    // 12.5, 25, 37.5, 50, 62.5, then held at the target 68 (a long frame does not pass it).
    EXPECT_EQ(texts, (std::vector<std::string>{"%12", "%25", "%38", "%50", "%62", "%68", "%68"}));
    EXPECT_FLOAT_EQ(ui.currentPercentage, 68);
}

TEST_F(MainScreenTest, TheThirdLevelFillsUpAndOffersTheColourInPlaceOfNext) {
    PassLevel(2);
    // One frame is enough for the controls to change places, long before the two seconds that the
    // fill takes.
    test.Frames(1);
    EXPECT_TRUE(Shown(ui.btnClaimColor)) << "from the first frame, before the fill is up";
    EXPECT_TRUE(Shown(ui.btnLoseColor));
    EXPECT_FALSE(Shown(ui.btnNextLevel));
    test.Frames(150);
    EXPECT_EQ(ui.progressionPercentageText->text(), "%100");
    EXPECT_FLOAT_EQ(FillRate(), 1.0f);
}

TEST_F(MainScreenTest, EveryStartEmptiesTheFill) {
    PassLevel(1);
    // Two seconds bring the fill up to its target of 68, so there is something to empty.
    test.Frames(120);
    manager.StartNextLevel();
    manager.StartGame();
    // The target has to go back as well as the amount shown, because the fill climbs towards
    // whatever target is set.
    EXPECT_EQ(ui.target, 0);
    EXPECT_EQ(ui.currentPercentage, 0);
}

TEST_F(MainScreenTest, TheWheelControlOpensTheFortunePanel) {
    Tap(ui.btnFortune);
    EXPECT_TRUE(Shown(ui.fortunePanel));
}

TEST_F(MainScreenTest, PressingSoundTwiceReturnsSettingVolumeAndIcon) {
    auto& listener = test.scene().GetSystem<engine::AudioListener>();
    auto icon = [&] { return ui.btnSound->gameObject().GetComponent<engine::UiImage>()->sprite(); };
    // The test relies on starting with sound on; otherwise the two presses would be checked in the
    // wrong order.
    ASSERT_EQ(icon(), ui.soundOnImage);
    Tap(ui.btnSound);
    EXPECT_FALSE(manager.soundEnabled.Value());
    // Setting, volume and icon must change together on each press.
    EXPECT_EQ(listener.volume(), 0);
    EXPECT_EQ(icon(), ui.soundOffImage);
    Tap(ui.btnSound);
    EXPECT_TRUE(manager.soundEnabled.Value());
    EXPECT_EQ(listener.volume(), 1);
    EXPECT_EQ(icon(), ui.soundOnImage);
}

TEST_F(MainScreenTest, TheSoundControlFollowsTheVolumeRatherThanTheSetting) {
    // Silences the listener directly while the setting still says on. A control that simply
    // flipped the setting would now turn it off.
    test.scene().GetSystem<engine::AudioListener>().SetVolume(0);
    ui.ChangeMusicState();
    EXPECT_TRUE(manager.soundEnabled.Value()) << "a silent volume turns sound on";
}

TEST_F(MainScreenTest, PressingHapticTwiceReturnsSettingAndIcon) {
    auto icon = [&] {
        return ui.btnHaptic->gameObject().GetComponent<engine::UiImage>()->sprite();
    };
    Tap(ui.btnHaptic);
    EXPECT_FALSE(manager.hapticEnabled.Value());
    EXPECT_EQ(icon(), ui.hapticOffImage);
    Tap(ui.btnHaptic);
    EXPECT_TRUE(manager.hapticEnabled.Value());
    EXPECT_EQ(icon(), ui.hapticOnImage);
}

TEST_F(MainScreenTest, TheNoNetworkPanelShowsOnlyWhileAdsAreEnabled) {
    // The checker is one shared instance, not part of this scene, so the test ends with the
    // connection set back to true.
    auto& connection = game::ConnectionChecker::Instance().connectionStatus;
    test.game().adManager()->isAdsEnabled = false;
    connection.SetValue(false);
    EXPECT_FALSE(Shown(ui.noNetworkPanel)) << "ads off";
    // Goes back to true before ads are enabled, so that the second loss is a real change for the
    // manager to react to.
    connection.SetValue(true);
    test.game().adManager()->isAdsEnabled = true;
    connection.SetValue(false);
    EXPECT_TRUE(Shown(ui.noNetworkPanel));
    connection.SetValue(true);
    EXPECT_FALSE(Shown(ui.noNetworkPanel)) << "regained";
}

namespace {

// Two levels whose palettes tell apart which one gave the fill colour.
GameTestOptions PaletteLevels() {
    using namespace colours;
    GameTestOptions options;
    // Without black, white and red, Level_A leaves only green and Level_B only blue, so the random
    // choice has one possible result and the colour tells which level it came from. Level_C has
    // nothing but black and white, for the case where both are kept.
    options.levels = {MakeLevel("Level_A", Picture(3, 1, {Green, Black, White})),
                      MakeLevel("Level_B", Picture(4, 1, {Black, Blue, Red, White})),
                      MakeLevel("Level_C", Picture(2, 1, {Black, White}))};
    return options;
}

struct FillColourTest : MainScreenTest {
    FillColourTest() : MainScreenTest(PaletteLevels()) {}
};

}  // namespace

TEST_F(FillColourTest, TheFillTakesAColourOfTheNextLevelLessBlackWhiteAndRed) {
    // Starting index 0 makes Level_B the next level, and blue is all that its palette leaves.
    manager.StartGame();
    EXPECT_EQ(ui.progressionFillImage->color(), engine::Color::Blue());
    EXPECT_EQ(ui.nextProgressLevel, 1);
}

TEST_F(FillColourTest, ATwoColourPaletteKeepsBothColours) {
    std::vector<engine::Color> seen;
    for (std::uint32_t seed = 0; seed < 16; ++seed) {
        // A fixed seed makes each choice repeatable, and the 16 seeds together must bring up both
        // colours.
        ui.SeedColourChoice(seed);
        // A colour is chosen only when the next level differs from the one remembered here.
        // Without this reset, every round after the first would keep the first round's colour.
        ui.nextProgressLevel = 0;
        // Index 1 makes Level_C, at index 2, the next level.
        levels.currentLevelIndex.SetValue(1);
        ui.SetProgressImageColor();
        engine::Color colour = ui.progressionFillImage->color();
        EXPECT_TRUE(colour == engine::Color::Black() || colour == engine::Color::White());
        // Added only when not yet in the list, so its size is the number of different colours
        // seen.
        if (std::find(seen.begin(), seen.end(), colour) == seen.end()) seen.push_back(colour);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(FillColourTest, AfterTheLastLevelTheColourComesFromTheFirst) {
    levels.currentLevelIndex.SetValue(2);
    manager.StartGame();
    EXPECT_EQ(ui.progressionFillImage->color(), engine::Color::Green());
    // The remembered number runs on to 3, one past the last index, and only the palette lookup
    // goes back to the first level.
    EXPECT_EQ(ui.nextProgressLevel, 3);
}

TEST_F(FillColourTest, TheColourIsChosenOnceForTheSameNextLevel) {
    levels.currentLevelIndex.SetValue(1);
    manager.StartGame();
    // No level here has this colour, so it stays only if the next call makes no new choice.
    ui.progressionFillImage->SetColor(engine::Color::Clear());
    ui.SetProgressImageColor();
    EXPECT_EQ(ui.progressionFillImage->color(), engine::Color::Clear());
    // The next number changes from 2 to 3, so a colour is chosen again, this time from Level_A.
    levels.currentLevelIndex.SetValue(2);
    ui.SetProgressImageColor();
    EXPECT_EQ(ui.progressionFillImage->color(), engine::Color::Green()) << "a new next level";
}

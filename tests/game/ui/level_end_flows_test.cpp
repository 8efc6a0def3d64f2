// The level-end, retry, second-chance, claim and skip flows on the real game scene, with time
// moving only with the frames.

#include "game/ui/level_end_flows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "game/ads/ad_manager.h"
#include "game/ads/remote/ga_ab_manager.h"
#include "game/board/level_path_builder.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/scene/bead_hand.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;
using State = game::Enums::LevelState;

namespace {

// Holds the game scene by pointer so that one test can start several in turn. The accessors look
// everything up through the current scene on each call; a reference kept from before a new Start
// would point into a destroyed scene.
struct FlowsTest : GameTest {
    std::unique_ptr<GameTestScene> run;
    std::vector<State> states;  // every level state after the test began watching
    engine::Subscription watching;

    void Start(GameTestOptions options = Levels(4)) {
        // Let go before the scene is destroyed, because the subscription hangs on that scene's
        // level state.
        watching = {};
        run.reset();  // one game scene at a time: its managers are single instances
        run = std::make_unique<GameTestScene>(std::move(options));
    }
    game::UiManager& ui() { return *run->game().uiManager(); }
    game::GameManager& manager() { return *run->game().gameManager(); }
    game::LevelManager& levels() { return *run->game().levelManager(); }
    game::PlayerScript& player() { return *run->game().player(); }
    State state() { return manager().levelState.Value(); }
    int index() { return levels().currentLevelIndex.Value(); }
    bool shown(const engine::ObjectRef& object) { return object->activeSelf(); }
    bool shown(const engine::ComponentRef<engine::UiButton>& button) {
        return button->gameObject().activeSelf();
    }

    // Call it after the setup steps, so that the list holds only the states caused by the action
    // under test.
    void Watch() {
        states.clear();
        watching = manager().levelState.Subscribe([this](const State& s) { states.push_back(s); });
        states.clear();  // not the current state delivered on subscription
    }
    // The level at this index is passed (through its ironing stage) and its panel is up.
    void PassLevel(int levelIndex) {
        // The index is set first, because StartGame starts whichever level is current. The 160
        // frames, at 60 a second about 2.7 s, leave time for the delayed panel. A failed ASSERT
        // here ends only this helper, and the calling test runs on.
        levels().currentLevelIndex.SetValue(levelIndex);
        manager().StartGame();
        levels().StartNextStage();
        manager().EndGame(true);
        run->Frames(160);
        ASSERT_EQ(state(), State::pass);
        ASSERT_TRUE(shown(ui().LevelCompletePanel));
    }
    void Click(const engine::ComponentRef<engine::UiButton>& button) {
        ASSERT_TRUE(button->Click());
        // The frames let work that the click puts off, such as an ad's answer, take effect before
        // the caller checks.
        run->Frames(2);
    }
};

}  // namespace

TEST_F(FlowsTest, NextLeavesAPassedLevelForTheNextOrInTheListVariantForTheStartScreen) {
    struct Case {
        const char* variant;
        State ends;
        int index;
        bool boardShown;
    };
    // From level 1, "control" moves on to index 2 and pauses there with a board showing. "listui"
    // stays at index 1 in the pass state, with the board hidden and the start panel up.
    for (Case c : {Case{"control", State::pause, 2, true}, Case{"listui", State::pass, 1, false}}) {
        SCOPED_TRACE(c.variant);
        Start();
        PassLevel(1);
        // Set after the level is passed, so the variant can only affect what the next button does.
        game::GA_AB_Manager::Instance().currentABName = c.variant;
        Watch();
        ui().NextBtn();
        EXPECT_EQ(state(), c.ends);
        EXPECT_EQ(index(), c.index);
        EXPECT_TRUE(shown(ui().startPanel));
        EXPECT_FALSE(shown(ui().LevelCompletePanel));
        EXPECT_EQ(levels().currentLevel()->gameObject().activeSelf(), c.boardShown)
            << "the passed board is cleared either way; a new one is built only for the next level";
        if (c.ends == State::pass) {
            // The end state alone would not show this: the state could have changed and come back
            // to pass.
            EXPECT_TRUE(states.empty());
        }
    }
}

TEST_F(FlowsTest, RetryPassesThroughFailThenStartInOneFrame) {
    struct Case {
        const char* name;
        bool rewarded;
        bool adsInPlace;    // a ready ad library (interstitials stay until closed)
        bool interstitial;  // the retry waits for one
        bool restarts;
    };
    // A case that expects an interstitial must also have ads in place, since the checks read the
    // ad object through a pointer that is null otherwise.
    for (Case c : {Case{"retry, no ads", false, false, false, true},
                   Case{"retry after an interstitial", false, true, true, true},
                   Case{"rewarded retry", true, true, false, true},
                   Case{"rewarded retry, no ad", true, false, false, false}}) {
        SCOPED_TRACE(c.name);
        Start();
        levels().currentLevelIndex.SetValue(1);
        manager().StartGame();
        ScriptedAds* ads = c.adsInPlace ? &run->UseScriptedAds() : nullptr;
        // An interstitial may be shown now, but not right after a rewarded ad.
        if (ads) run->game().adManager()->adsShownInterval = 30;
        run->Frames(2);
        ui().ShowSecondChance();
        Watch();
        // Cleared so that the count of failed-level lines below covers this retry alone.
        log->Clear();

        if (c.rewarded)
            ui().RestartRewarded();
        else
            ui().RestartBtn();
        if (!c.rewarded) {
            // Only the plain retry is checked here. The rewarded one must keep its panel until the
            // ad has paid out, as the last case shows.
            EXPECT_FALSE(shown(ui().secondChancePanel)) << "hidden before the ad";
        }
        run->Frames(2);
        if (c.interstitial) {
            EXPECT_EQ(ads->interstitialsShown, 1);
            EXPECT_TRUE(states.empty()) << "waiting for the interstitial";
            // The retry resumes only when the ad is closed, so the states checked below come from
            // this call.
            run->CloseInterstitial();
        } else if (ads) {
            EXPECT_EQ(ads->interstitialsShown, 0) << "the rewarded ad restarted the ad interval";
        }
        if (!c.restarts) {
            EXPECT_TRUE(states.empty());
            EXPECT_TRUE(shown(ui().secondChancePanel));
            // The rewarded retry without an ad ends here: no state has changed and the panel is
            // still up for another choice.
            continue;
        }
        // The exact list rules out a repeated or missing state as well as a wrong order.
        EXPECT_EQ(states, (std::vector<State>{State::fail, State::start}));
        EXPECT_EQ(CountLines(*log, "Oyun Bitti"), 1) << "the attempt counts as a failed level";
        EXPECT_FALSE(shown(ui().secondChancePanel));
        EXPECT_FALSE(shown(ui().GameoverPanel));
        EXPECT_EQ(index(), 1);
        EXPECT_EQ(player().currentIndex, 0);
    }
}

TEST_F(FlowsTest, ContinueTakesBackEveryWrongBeadAndRefillsHealth) {
    constexpr int kRed = 0, kBlue = 1;
    for (int wrong : {0, 2}) {
        // With no wrong beads, continuing must refill health and leave every laid bead in place.
        SCOPED_TRACE(std::to_string(wrong) + " wrong beads");
        // Red pins but the last: the first two buttons are red and blue.
        std::vector<game::Rgba8> pixels(10, colours::Red);
        // The picture is one row high, so the column is enough to find the pixel. Pin 9 is the
        // last of ten, which keeps the first pins red and makes a blue bead on them wrong.
        game::PixelCell last = game::LevelPathBuilder::CellOfPin(9, 10, 1);
        pixels[last.column] = colours::Blue;
        Start(OneLevel(Picture(10, 1, pixels)));
        BeadHand hand(*run);
        manager().StartGame();
        run->UseScriptedAds();
        // Two right beads go down first, so taking back too many would show in the final counts.
        ASSERT_TRUE(hand.LayWith(kRed));
        ASSERT_TRUE(hand.LayWith(kRed));
        for (int i = 0; i < wrong; ++i) ASSERT_TRUE(hand.LayRightAfterALift(kBlue)) << i;
        hand.Lift(kRed);
        ASSERT_EQ(player().WrongNumber, wrong);
        // Read after the lift, once all beads are down; with two wrong beads, the index and the
        // bead list must both end two lower.
        const int laid = player().currentIndex;
        player().health.SetValue(0);
        ui().ShowSecondChance();

        // Pressed through the button in the scene, so the button's binding is tested along with
        // the flow.
        engine::GameObject* proceed = run->scene().Find("btnContinue");
        ASSERT_NE(proceed, nullptr);
        ASSERT_TRUE(proceed->GetComponent<engine::UiButton>()->Click());
        run->Frames(2);
        EXPECT_FALSE(shown(ui().secondChancePanel));
        EXPECT_EQ(player().health.Value(), player().defaultHealth);
        EXPECT_EQ(player().WrongNumber, 0);
        EXPECT_EQ(player().currentIndex, laid - wrong);
        EXPECT_EQ(player().hamaObjects.size(), static_cast<std::size_t>(laid - wrong));
    }
}

TEST_F(FlowsTest, AFailedContinueAdLeavesThePanelOpenAndTheBoardAlone) {
    Start();
    manager().StartGame();
    // Zero differs from the starting health, so a refill without an ad would be seen.
    player().health.SetValue(0);
    ui().ShowSecondChance();
    ui().ContinueButton();  // no ad library is ready: the answer is false at once
    run->Frames(2);
    EXPECT_TRUE(shown(ui().secondChancePanel));
    EXPECT_EQ(player().health.Value(), 0);
}

TEST_F(FlowsTest, AClaimedColourUnlocksAndLeavesTheLevelASecondLater) {
    Start();
    PassLevel(2);
    // The buttons and text are put by hand into the state of a full fill, so the test does not
    // depend on how the fill gets there.
    ui().btnClaimColor->gameObject().SetActive(true);
    ui().btnLoseColor->gameObject().SetActive(true);
    ui().progressionPercentageText->SetText("%100");
    engine::ParticleEffect& particle = *manager().LevelCompleteParticle;
    // Passing the level may have left the effect running. Stopped here, it can be playing again
    // below only because of the claim.
    particle.Stop();

    // The answer of the claim's rewarded ad.
    ui().ClaimColor(true);
    EXPECT_EQ(ui().progressionPercentageText->text(), "UNLOCKED!");
    EXPECT_FALSE(shown(ui().btnClaimColor));
    EXPECT_FALSE(shown(ui().btnLoseColor));
    EXPECT_TRUE(particle.isPlaying());
    run->Frames(57);  // 0.95 s after the claim
    EXPECT_EQ(state(), State::pass);
    // 61 frames in all, just past one second, so the move to the next level falls between the two
    // checks.
    run->Frames(4);
    EXPECT_EQ(state(), State::pause);
    EXPECT_EQ(index(), 3);
}

// The level-complete panel offers the lose button again while the fill is full, so the player may
// leave before the claim's own next comes.
TEST_F(FlowsTest, LeavingBeforeTheClaimsNextAdvancesOneLevelOnly) {
    // Six levels leave room beyond index 3, so a second advance would show up as index 4.
    Start(Levels(6));
    PassLevel(2);
    run->UseScriptedAds();
    ui().btnClaimColor->gameObject().SetActive(true);
    Click(ui().btnClaimColor);
    ui().btnLoseColor->gameObject().SetActive(true);
    // No frames are run after this click, so the level is left while the claim's own delayed
    // advance is still due.
    ASSERT_TRUE(ui().btnLoseColor->Click());
    ASSERT_EQ(index(), 3);
    // 90 frames are 1.5 s, past the moment when the claim would have moved on by itself.
    run->Frames(90);
    EXPECT_EQ(state(), State::pause);
    EXPECT_EQ(index(), 3);
}

TEST_F(FlowsTest, AFailedClaimAdLeavesTheButtonsAsTheyWere) {
    Start();
    PassLevel(2);
    ui().btnClaimColor->gameObject().SetActive(true);
    ui().btnLoseColor->gameObject().SetActive(true);
    ui().progressionPercentageText->SetText("%100");
    Click(ui().btnClaimColor);  // no ad to be had
    // Two seconds, twice the delay after a paid claim, so a late advance would be caught too.
    run->Frames(120);
    EXPECT_TRUE(shown(ui().btnClaimColor));
    EXPECT_TRUE(shown(ui().btnLoseColor));
    EXPECT_EQ(ui().progressionPercentageText->text(), "%100");
    EXPECT_EQ(state(), State::pass);
}

TEST_F(FlowsTest, LosingTheColourLeavesTheLevelAtOnce) {
    Start();
    PassLevel(2);
    ui().btnClaimColor->gameObject().SetActive(true);
    ui().btnLoseColor->gameObject().SetActive(true);
    // Clicked without running frames, because the next level must be reached within the click
    // itself.
    ASSERT_TRUE(ui().btnLoseColor->Click());
    EXPECT_FALSE(shown(ui().btnClaimColor));
    EXPECT_FALSE(shown(ui().btnLoseColor));
    EXPECT_EQ(state(), State::pause);
    EXPECT_EQ(index(), 3);
    // The same button can be offered again after it has been used.
    ui().EnableLoseButton();
    EXPECT_TRUE(shown(ui().btnLoseColor));
}

TEST_F(FlowsTest, ASkipPaidForEndsTheStageAndPausesAtTheNextLevel) {
    for (bool paid : {true, false}) {
        SCOPED_TRACE(paid ? "ad finished" : "no ad");
        Start();
        levels().currentLevelIndex.SetValue(1);
        manager().StartGame();
        if (paid) run->UseScriptedAds();
        ASSERT_TRUE(shown(ui().btnSkip)) << "shown at every start";
        // Watching starts after StartGame, so the start state is not in the list.
        Watch();
        Click(ui().btnSkip);
        // A paid skip ends the stage first and then pauses at the next level, from index 1 to 2.
        // Without an ad nothing is published and the index stays.
        EXPECT_EQ(states, paid ? (std::vector<State>{State::stageend, State::pause})
                               : std::vector<State>{});
        EXPECT_EQ(index(), paid ? 2 : 1);
        EXPECT_EQ(shown(ui().startPanel), paid);
    }
}

TEST_F(FlowsTest, ExtraHealthIsFiveMoreForAFinishedAd) {
    for (bool paid : {true, false}) {
        SCOPED_TRACE(paid ? "ad finished" : "no ad");
        Start();
        manager().StartGame();
        if (paid) run->UseScriptedAds();
        // A fixed starting value makes the sum plain: 2 + 5 = 7 when paid, and still 2 when not.
        player().health.SetValue(2);
        Click(ui().btnAddHealth);
        EXPECT_EQ(player().health.Value(), paid ? 7 : 2) << "no upper bound";
    }
}

TEST_F(FlowsTest, TheStageCompletePanelShowsAfterTwoSecondsAndFadesIn) {
    Start();
    levels().currentLevelIndex.SetValue(1);
    manager().StartGame();
    engine::UiImage& background = *ui().stageComplatePanel->GetComponent<engine::UiImage>();
    manager().EndStage(true, true);
    // The image is made transparent as soon as the stage ends, while the panel is still hidden, so
    // it cannot flash up at full strength when it appears.
    EXPECT_EQ(background.color(), engine::Color::White().WithAlpha(0));
    EXPECT_TRUE(ui()._audioSource->isPlaying());
    // 118 frames are just under two seconds and three more just over. The panel must appear in
    // between.
    run->Frames(118);
    EXPECT_FALSE(shown(ui().stageComplatePanel));
    run->Frames(3);
    EXPECT_TRUE(shown(ui().stageComplatePanel));
    EXPECT_LT(background.color().a, 0.05f) << "the fade begins as the panel appears";
    // About one second into the fade the image must be partly opaque, which rules out both a jump
    // to full and a late start.
    run->Frames(60);
    EXPECT_GT(background.color().a, 0.3f);
    EXPECT_LT(background.color().a, 1.0f);
    // 243 frames in all, about two seconds after the panel appeared, by which time the fade has to
    // be complete.
    run->Frames(62);
    EXPECT_FLOAT_EQ(background.color().a, 1.0f);
}

TEST_F(FlowsTest, AFailedStageShowsItsPanelAfterOneSecond) {
    Start();
    manager().StartGame();
    ui().EndStage(false);
    // 58 frames are 0.97 s and 61 are 1.02 s, so the panel is held to one second, half the wait of
    // the completed stage's panel.
    run->Frames(58);
    EXPECT_FALSE(shown(ui().stageFailPanel));
    run->Frames(3);
    EXPECT_TRUE(shown(ui().stageFailPanel));
    EXPECT_FALSE(shown(ui().stageComplatePanel));
}

TEST_F(FlowsTest, DelayedResultPanelsShowTheirPercentageAfterOneSecond) {
    Start();
    // Both calls are made together to show that the two delays run side by side and neither
    // cancels the other. The different numbers would expose a mix-up between the panels.
    ui().ShowGameComplete(87);
    ui().Gamoever(40);
    run->Frames(58);
    EXPECT_FALSE(shown(ui().LevelCompletePanel));
    EXPECT_FALSE(shown(ui().GameoverPanel));
    run->Frames(3);
    EXPECT_TRUE(shown(ui().LevelCompletePanel));
    EXPECT_TRUE(shown(ui().GameoverPanel));
    EXPECT_EQ(ui().LevelMatchCompleteText->text(), "87% Matched");
    EXPECT_EQ(ui().LevelMatchGameover->text(), "40% Mathched");
    EXPECT_TRUE(ui()._audioSource->isPlaying());
}

TEST_F(FlowsTest, TheCompletionSoundFollowsTheSoundSetting) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        // A new scene for each pass, so a sound begun in the first cannot still be playing in the
        // second.
        Start();
        manager().soundEnabled.SetValue(on);
        levels().currentLevelIndex.SetValue(1);
        manager().StartGame();
        manager().EndGame(true);
        // Checked without running a frame: the sound starts with the end of the game, not with the
        // delayed panel.
        EXPECT_EQ(ui()._audioSource->isPlaying(), on);
    }
}

TEST_F(FlowsTest, SkipAndUndoWithoutAnAdLeaveTheLevelUntouched) {
    Start();
    manager().StartGame();
    Watch();
    // Both are called directly with the answer of an ad that was not finished, so no button or ad
    // library takes part.
    ui().SkipLevel(false);
    ui().BackReturnCall(false);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(index(), 0);
}

TEST_F(FlowsTest, UndoIsNotOfferedUnderThePaperAndATapOnItChangesNothing) {
    constexpr int kRed = 0, kBlue = 1;
    Start(Levels(4));  // two-pin boards, red then blue
    BeadHand hand(*run);
    levels().currentLevelIndex.SetValue(1);
    manager().StartGame();
    // Ads are ready here, so when none is asked for below, the reason is the stage and not a
    // missing ad library.
    run->UseScriptedAds();
    ASSERT_TRUE(shown(ui().btnBack)) << "offered in the bead stage";
    ASSERT_TRUE(hand.LayWith(kRed));
    hand.Lift(kRed);
    ASSERT_TRUE(hand.LayWith(kBlue));
    hand.Lift(kBlue);
    // The board has two pins, so the second bead ends the stage without any further call.
    ASSERT_EQ(state(), State::stageend);
    ui().StartNextStage();
    ASSERT_EQ(state(), State::start);
    ASSERT_EQ(levels().currentLevel()->currentStage, 2);
    EXPECT_FALSE(shown(ui().btnBack)) << "not offered in the ironing stage";

    // Cleared so that the search for an ad request sees only what follows the tap.
    log->Clear();
    ui().BackBtn();  // as the scene's binding would, were it tapped
    run->Frames(2);
    // Undo is tried a second way, straight on the player, past whatever check the button makes.
    player().StepBack(false);
    EXPECT_FALSE(log->Contains("Show Rewarded")) << "no ad is asked for";
    EXPECT_EQ(ui().ProgressSlider->value(), 0) << "the pressed beads are still counted";
    // The index and the bead list must agree: both beads laid in the first stage are still there.
    EXPECT_EQ(player().currentIndex, 2);
    EXPECT_EQ(player().hamaObjects.size(), 2u);
    EXPECT_EQ(state(), State::start);
}

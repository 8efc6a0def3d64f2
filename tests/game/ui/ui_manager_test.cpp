/*
 * Plays levels in a built test scene and checks which panels, labels and bar values the UI shows
 * as the level state changes. One fixture taps its way off the start screen. The other hooks its
 * own slider and next-level button into the UI, then plays up to the stage-complete panel. The
 * remaining tests build a scene of their own, which lets them choose board sizes or keep
 * preferences on disk. Changes go in through the managers, the UI's own methods or simulated
 * presses, and frames are run where the screen needs time to follow.
 */
#include "game/ui/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/present/animator.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/scene/bead_hand.h"
#include "game/scene/game_test_scene.h"

using namespace testing_support;
using game::Enums;

namespace {

struct StartScreenTest : GameTest {
    GameTestScene test{Levels(3)};
    // Members are initialised in declaration order, so the scene must stay declared above this
    // reference into its game.
    game::UiManager& ui = *test.game().uiManager();

    engine::GameObject* Find(const char* name) { return test.scene().Find(name); }
    void TapOn(const char* name) {
        // The tap is aimed at the middle of the control's screen rectangle and goes through the
        // input, so layout counts as well as the handler. The result of Find is used unchecked:
        // the name must belong to an object that exists.
        glm::vec2 centre = Find(name)->GetComponent<engine::RectTransform>()->screenRect().center();
        test.scene().input().PressPointer(centre);
        // Press and release get a frame each, so the UI sees the pointer down before it sees it go
        // up.
        test.Frames(1);
        test.scene().input().ReleasePointer(centre);
        test.Frames(1);
    }
};

}  // namespace

TEST_F(StartScreenTest, MenuShowsTheStartScreenWithTheLevelNumber) {
    EXPECT_TRUE(ui.startPanel->activeSelf());
    EXPECT_EQ(ui.levelText->text(), "LEVEL 1");
}

TEST_F(StartScreenTest, TheStartControlStartsTheLevelAndHidesTheStartScreen) {
    TapOn("btnStart");
    EXPECT_EQ(test.game().gameManager()->levelState.Value(), Enums::LevelState::start);
    EXPECT_FALSE(ui.startPanel->activeSelf());
}

TEST_F(StartScreenTest, BackInTheMenuTheLabelShowsTheNextLevel) {
    TapOn("btnStart");
    // StartNextLevel moves on to the next level but goes back to the menu in the pause state. Play
    // begins again only with another StartGame or a tap on the start control.
    test.game().gameManager()->StartNextLevel();
    test.Frames(1);
    EXPECT_EQ(test.game().gameManager()->levelState.Value(), Enums::LevelState::pause);
    EXPECT_TRUE(ui.startPanel->activeSelf());
    EXPECT_EQ(ui.levelText->text(), "LEVEL 2");
}

namespace {

// From the stage-complete panel on: the continue control, the ironing stage and the level's end.
struct NextStageTest : GameTest {
    GameTestScene test{Levels(3)};
    game::UiManager& ui = *test.game().uiManager();
    game::GameManager& manager = *test.game().gameManager();
    game::LevelManager& levels = *test.game().levelManager();
    // The slider and the button below are created in the scene, so both lines must come after the
    // scene member.
    engine::UiSlider& progress =
        test.scene().CreateObject("ProgressSlider").AddComponent<engine::UiSlider>();
    engine::GameObject& nextLevelButton = test.scene().CreateObject("btnNextLevel");

    NextStageTest() {
        ui.ProgressSlider = &progress;
        ui.btnNextLevel = &nextLevelButton;
        // Hidden at first, so that finding the button active later shows that the flow switched it
        // on.
        nextLevelButton.SetActive(false);
    }

    // The bead stage of the level at this index is passed and the stage-complete panel is up.
    void PassBeadStage(int levelIndex) {
        // The index is set before StartGame so that the level started is the one asked for.
        levels.currentLevelIndex.SetValue(levelIndex);
        manager.StartGame();
        // A bar at 2 of 2 stands for a finished board without a bead being laid. The maximum goes
        // in first, so that 2 is within range when the value is set. Tests that later expect 0
        // thereby prove a reset.
        progress.SetMaxValue(2);
        progress.SetValue(2);
        manager.EndStage(true, true);
        // The panel comes up after a delay; 150 frames are 2.5 seconds at 60 frames a second.
        test.Frames(150);
        // A fatal assertion leaves only this helper, not the test that called it, so later checks
        // in that test still run and may fail too.
        ASSERT_TRUE(ui.stageComplatePanel->activeSelf());
    }

    void TapContinue() {
        engine::GameObject* button = test.scene().Find("btnNextStage");
        ASSERT_NE(button, nullptr);
        glm::vec2 centre = button->GetComponent<engine::RectTransform>()->screenRect().center();
        test.scene().input().PressPointer(centre);
        test.Frames(1);
        test.scene().input().ReleasePointer(centre);
        test.Frames(1);
    }
};

}  // namespace

TEST_F(NextStageTest, FirstLevelHasNoIroningStageAndIsPassedAtOnce) {
    PassBeadStage(0);
    // At index 0 there is no second stage to enter: the state goes straight to pass while
    // currentStage stays 1. The bar is emptied from 2 to 0 all the same.
    ui.StartNextStage();
    EXPECT_EQ(manager.levelState.Value(), Enums::LevelState::pass);
    EXPECT_EQ(levels.currentLevel()->currentStage, 1);
    EXPECT_EQ(progress.value(), 0);
    EXPECT_FALSE(nextLevelButton.activeSelf());
    EXPECT_FALSE(test.game().paper()->activeSelf()) << "no paper over the board";
}

TEST_F(NextStageTest, ContinueOnALaterLevelStartsTheIroningStage) {
    PassBeadStage(2);
    TapContinue();
    // Ironing runs in the same start state as bead laying; currentStage, now 2, is what tells the
    // two apart.
    EXPECT_EQ(manager.levelState.Value(), Enums::LevelState::start);
    EXPECT_EQ(levels.currentLevel()->currentStage, 2);
    EXPECT_EQ(progress.value(), 0) << "the bar now counts pressed beads";
    EXPECT_FALSE(levels.colorButtonsRoot->activeSelf());
    EXPECT_FALSE(ui.stageComplatePanel->activeSelf());
    EXPECT_TRUE(nextLevelButton.activeSelf());
    EXPECT_TRUE(test.game().paperAnimator()->IsPlaying("MovePaper"));
}

TEST_F(NextStageTest, PassingTheIroningStageSlidesThePaperAwayAndHidesTheIron) {
    PassBeadStage(2);
    ui.StartNextStage();
    test.Frames(60);
    // The iron is switched on by hand, so that finding it inactive below proves that EndGame hid
    // it.
    test.game().iron()->SetActive(true);
    manager.EndGame(true);
    EXPECT_EQ(manager.levelState.Value(), Enums::LevelState::pass);
    EXPECT_TRUE(test.game().paperAnimator()->IsPlaying("MoveBack"));
    EXPECT_FALSE(test.game().iron()->activeSelf());
}

TEST_F(NextStageTest, UpdateSliderSetsTheBoardProgress) {
    progress.SetMaxValue(10);
    ui.UpdateSLider(7);
    EXPECT_EQ(progress.value(), 7);
}

TEST_F(GameTest, EveryLevelStartSetsTheProgressBarToItsBoard) {
    GameTestOptions options;
    // The bar's maximum is the number of pins: 3 by 2 gives 6 and 4 by 4 gives 16. Boards of
    // different size make a maximum left over from the first level show up.
    options.levels = {MakeLevel("Level_A", FilledPicture(3, 2, colours::Red)),
                      MakeLevel("Level_B", FilledPicture(4, 4, colours::Blue))};
    GameTestScene run(std::move(options));
    game::UiManager& ui = *run.game().uiManager();
    game::GameManager& manager = *run.game().gameManager();
    EXPECT_FALSE(ui.btnBack->gameObject().activeSelf()) << "no undo on the start screen";

    manager.StartGame();
    EXPECT_EQ(ui.ProgressSlider->maxValue(), 6);
    EXPECT_EQ(ui.ProgressSlider->value(), 0);
    EXPECT_TRUE(ui.btnBack->gameObject().activeSelf());
    // Moves the bar off 0, so that the 0 expected after the second start shows a reset and not a
    // value that was never touched.
    ui.UpdateSLider(4);
    EXPECT_EQ(ui.ProgressSlider->value(), 4);

    manager.StartNextLevel();
    manager.StartGame();
    EXPECT_EQ(ui.ProgressSlider->maxValue(), 16);
    EXPECT_EQ(ui.ProgressSlider->value(), 0);
}

TEST_F(GameTest, ARestoredBoardShowsItsBeadsOnTheBarAtOnce) {
    GameTestOptions options;
    options.levels = {MakeLevel("Level_A", FilledPicture(4, 2, colours::Red))};
    // The preferences need a file here, because the laid beads must outlast the relaunch below.
    options.prefsFile = dataFolder / "prefs.db";
    GameTestScene run(std::move(options));
    BeadHand hand(run);
    run.game().gameManager()->StartGame();
    // Three beads on a board of 4 by 2, which has 8 pins, leave the level unfinished, so there is
    // a part-filled board to restore.
    for (int bead = 0; bead < 3; ++bead) ASSERT_TRUE(hand.LayWith(0)) << bead;
    hand.Lift(0);

    run.Relaunch();
    run.game().gameManager()->StartGame();
    // Checks the restored board itself first, so that a failure of the restore is not mistaken for
    // a bar that was not updated.
    ASSERT_EQ(run.game().player()->currentIndex, 3);
    game::UiManager& ui = *run.game().uiManager();
    EXPECT_EQ(ui.ProgressSlider->value(), 3) << "not 0 until the next bead";
    EXPECT_EQ(ui.ProgressSlider->maxValue(), 8);
}

TEST_F(GameTest, AFailedLevelShowsTheGameOverPanelAndTheMenuHidesIt) {
    GameTestScene run(Levels(1));
    game::UiManager& ui = *run.game().uiManager();
    game::GameManager& manager = *run.game().gameManager();
    manager.StartGame();
    manager.EndGame(false);
    EXPECT_TRUE(ui.GameoverPanel->activeSelf());
    EXPECT_FALSE(ui.btnBack->gameObject().activeSelf());
    manager.Restart();
    EXPECT_FALSE(ui.GameoverPanel->activeSelf());
}

TEST_F(GameTest, TheSecondChanceStaysOpenUntilAContinueIsPaidFor) {
    GameTestScene run(Levels(1));
    game::UiManager& ui = *run.game().uiManager();
    run.game().gameManager()->StartGame();
    ui.ShowSecondChance();
    EXPECT_TRUE(ui.secondChancePanel->activeSelf());
    // The argument tells whether the continue was paid for. False leaves the panel open, so the
    // offer still stands; true closes it and gives the health back.
    ui.ContinueReturnCall(false);
    EXPECT_TRUE(ui.secondChancePanel->activeSelf());
    // Health is emptied first, so the 3 checked below has to come from the paid continue.
    run.game().player()->health.SetValue(0);
    ui.ContinueReturnCall(true);
    EXPECT_FALSE(ui.secondChancePanel->activeSelf());
    EXPECT_EQ(run.game().player()->health.Value(), 3) << "continue with no wrong bead";
}

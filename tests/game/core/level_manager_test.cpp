/*
 * Checks which level is played for a stored progression index, and what starting, skipping,
 * clearing and moving to the ironing stage do to the scene. The index grows without limit and is
 * wrapped onto the catalogue when a level is chosen; the unwrapped value is what goes to the
 * preferences. Most tests start the game first, then call the level manager and read the result
 * from the active objects, the pool counts, the log and the level state. Where an interstitial is
 * switched on, the stage change is completed by closing it.
 */
#include "game/core/level_manager.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/pool/object_pool.h"
#include "engine/present/animator.h"
#include "game/board/board_geometry.h"
#include "game/core/board_framing.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/scene/game_test_scene.h"
#include "support/test_support.h"

using namespace testing_support;
using State = game::Enums::LevelState;

namespace {

struct LevelManagerTest : GameTest {};

// Gives the index of the active level, or -1 when none is active. With two active levels the check
// inside fails and the later index is returned.
int ShownLevel(GameTestScene& run) {
    std::vector<game::Level*> levels = run.game().levels();
    int shown = -1;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i]->gameObject().activeSelf()) {
            EXPECT_EQ(shown, -1) << "one level at a time";
            shown = static_cast<int>(i);
        }
    return shown;
}

}  // namespace

// With 30 levels, index 30 plays level 0 and index 61 plays 61 - 2 * 30 = 1.
TEST_F(LevelManagerTest, ProgressionIndexWrapsOntoTheCatalogue) {
    struct Case {
        int index;
        int played;
    };
    GameTestScene run(Levels(30));
    game::LevelManager& levels = *run.game().levelManager();
    for (Case c : {Case{0, 0}, Case{29, 29}, Case{30, 0}, Case{61, 1}}) {
        SCOPED_TRACE("index " + std::to_string(c.index));
        // The level of the previous round is ended before the index changes; if it stayed active,
        // ShownLevel would find two levels.
        levels.EndLevel();
        levels.currentLevelIndex.SetValue(c.index);
        EXPECT_EQ(levels.realLevel(), c.played);
        levels.StartLevel();
        EXPECT_EQ(ShownLevel(run), c.played);
        EXPECT_EQ(levels.currentLevel(), run.game().levels()[c.played]);
        // For index 30 the preference must hold 30, not the played level 0, or progress would fall
        // back at the next launch.
        EXPECT_EQ(run.prefs().GetInt("Level"), c.index) << "the index itself is stored";
    }
}

// Index 7 on three levels plays 7 - 2 * 3 = 1. The game is started before the relaunch because
// starting a level is what stores the index.
TEST_F(LevelManagerTest, StoredIndexIsReadAtCreation) {
    GameTestOptions options = SavedLevels(3);
    GameTestScene run(std::move(options));
    run.game().levelManager()->currentLevelIndex.SetValue(7);
    run.game().gameManager()->StartGame();
    run.Relaunch();
    EXPECT_EQ(run.game().levelManager()->currentLevelIndex.Value(), 7);
    EXPECT_EQ(run.game().levelManager()->realLevel(), 1);
}

TEST_F(LevelManagerTest, StartLevelShowsTheBoardAndReportsTheStart) {
    GameTestScene run(Levels(3));
    game::LevelManager& levels = *run.game().levelManager();
    // Both objects are first put in the opposite state, so the checks below prove that StartLevel
    // switches them.
    levels.colorButtonsRoot->SetActive(false);
    run.game().paper()->SetActive(true);
    log->Clear();
    levels.StartLevel();
    EXPECT_TRUE(levels.colorButtonsRoot->activeSelf());
    EXPECT_FALSE(run.game().paper()->activeSelf());
    EXPECT_EQ(ShownLevel(run), 0);
    // Reading the first line relies on the log being cleared directly before StartLevel.
    EXPECT_EQ(log->Texts().front(), "Start Level");
    EXPECT_TRUE(log->Contains("L-State Log:start"));
}

// StartLevel stores 4; the skip then moves the index to 5 in memory, and the preference keeps 4
// until a level is started again.
TEST_F(LevelManagerTest, SkipAdvancesWithoutBuildingOrStoring) {
    GameTestScene run(Levels(6));
    game::LevelManager& levels = *run.game().levelManager();
    levels.currentLevelIndex.SetValue(4);
    levels.StartLevel();
    levels.SkipLevel();
    EXPECT_EQ(levels.currentLevelIndex.Value(), 5);
    EXPECT_EQ(run.prefs().GetInt("Level"), 4);
    // The skipped level is hidden and its back pins are back in the pool, while nothing is built
    // for index 5.
    EXPECT_EQ(ShownLevel(run), -1);
    EXPECT_EQ(run.scene().GetSystem<engine::ObjectPool>().ActiveCount("BackPin"), 0u);
}

TEST_F(LevelManagerTest, NextLevelIsBuiltAndReportedAtOnce) {
    GameTestScene run(Levels(3));
    run.game().gameManager()->StartGame();
    log->Clear();
    run.game().gameManager()->StartNextLevel();
    // The state read after the call is pause, although start was reported during the call; that
    // report can be seen only in the log.
    EXPECT_EQ(run.game().gameManager()->levelState.Value(), State::pause);
    EXPECT_EQ(ShownLevel(run), 1);
    EXPECT_EQ(run.game().levels()[1]->totalPins(), 2);
    EXPECT_TRUE(log->Contains("L-State Log:start"));
    EXPECT_EQ(run.prefs().GetInt("Level"), 1);
}

TEST_F(LevelManagerTest, ClearLevelReturnsTheBeadsButLeavesThePins) {
    GameTestScene run(Levels(2));
    run.game().gameManager()->StartGame();
    engine::ObjectPool& pool = run.scene().GetSystem<engine::ObjectPool>();
    // The beads are taken straight from the pool and not laid by the game, so ClearLevel has to
    // find them through the pool and not through a record of laid beads.
    pool.Get("Pin", {0, 1, 0});
    pool.Get("StarPin", {0, 1, 0});
    run.game().levelManager()->ClearLevel();
    EXPECT_EQ(pool.ActiveCount("Pin"), 0u);
    EXPECT_EQ(pool.ActiveCount("StarPin"), 0u);
    // The two pins of the board stay, since clearing takes off the beads and not the board itself.
    EXPECT_EQ(pool.ActiveCount("BackPin"), 2u);
}

TEST_F(LevelManagerTest, NextStageStartsIroningAtOnceWithTheSwitchOff) {
    GameTestScene run(Levels(3));
    game::GameManager& manager = *run.game().gameManager();
    game::LevelManager& levels = *run.game().levelManager();
    manager.StartGame();
    // Ending the stage first leaves the state at stageend; with no interstitial to wait for,
    // StartNextStage goes on to start within the same call.
    manager.EndStage(true, false);
    levels.StartNextStage();
    EXPECT_EQ(manager.levelState.Value(), State::start);
    EXPECT_EQ(levels.currentLevel()->currentStage, 2);
    EXPECT_FALSE(levels.colorButtonsRoot->activeSelf());
    EXPECT_TRUE(run.game().paper()->activeSelf());
    EXPECT_TRUE(run.game().paperAnimator()->IsPlaying("MovePaper"));
    EXPECT_FALSE(run.game().ironAnimator()->IsPlaying("IronTutorial")) << "only on index 1";
}

TEST_F(LevelManagerTest, IroningOnIndexOnePlaysTheIronTutorial) {
    GameTestScene run(Levels(3));
    // Set before StartGame, so that the level being played has index 1 when ironing begins.
    run.game().levelManager()->currentLevelIndex.SetValue(1);
    run.game().gameManager()->StartGame();
    run.game().levelManager()->StartNextStage();
    EXPECT_EQ(run.game().ironAnimator()->currentStateName(), "IronTutorial");
    EXPECT_TRUE(run.game().ironAnimator()->IsPlaying());
}

TEST_F(LevelManagerTest, NextStageWaitsForAnInterstitialWhenItsSwitchIsOn) {
    GameTestOptions options = Levels(3);
    options.settings["ads.showAdsOnStageEndAfter"] = true;
    GameTestScene run(std::move(options));
    // The scripted ads have to be in place before StartNextStage, which asks for the interstitial.
    ScriptedAds& ads = run.UseScriptedAds();
    game::GameManager& manager = *run.game().gameManager();
    game::LevelManager& levels = *run.game().levelManager();
    manager.StartGame();
    manager.EndStage(true, false);
    levels.StartNextStage();
    EXPECT_EQ(ads.interstitialsShown, 1);
    // While the interstitial is open nothing of the next stage may have happened: the state stays
    // at stageend and the stage at 1.
    EXPECT_EQ(manager.levelState.Value(), State::stageend);
    EXPECT_EQ(levels.currentLevel()->currentStage, 1);

    // Closing it runs the rest of the stage change, and the results are the same as without an
    // interstitial.
    run.CloseInterstitial();
    EXPECT_EQ(manager.levelState.Value(), State::start);
    EXPECT_EQ(levels.currentLevel()->currentStage, 2);
    EXPECT_FALSE(levels.colorButtonsRoot->activeSelf());
}

TEST_F(LevelManagerTest, PaperAnimationsSlideTheSheetOverTheBoardAndAway) {
    GameTestScene run(Levels(1));
    run.game().gameManager()->StartGame();
    run.game().levelManager()->StartNextStage();
    engine::GameObject& paper = *run.game().paper();
    // Sixty frames let the slide finish before the resting place is read; the slide back gets the
    // same time.
    run.Frames(60);
    // The generated level is 2 x 1 pins, so the geometry is built with those numbers to find the
    // centre the sheet should cover.
    const glm::vec3 boardCentre = game::BoardGeometry(2, 1).PinAreaCentre(0);
    EXPECT_NEAR(paper.transform().position().x, boardCentre.x, 1e-4) << "over the board";
    EXPECT_NEAR(paper.transform().position().z, boardCentre.z, 1e-4) << "over the board";
    run.game().paperAnimator()->Play("MoveBack");
    run.Frames(60);
    // The sheet's near edge is beyond the top of the screen.
    const float halfDepth =
        run.game().boardFraming()->paperSide / 2 * paper.transform().lossyScale().y;
    // The sheet leaves towards larger z, so its edge at smaller z is the last to go. Once that
    // edge projects above the screen height, the whole sheet is out of view.
    const glm::vec3 nearEdge = paper.transform().position() - glm::vec3(0, 0, halfDepth);
    EXPECT_GT(run.game().ScreenPointOf(nearEdge).y, run.scene().input().screenHeight())
        << "off the top edge";
}

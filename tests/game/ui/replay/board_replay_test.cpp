#include "game/ui/replay/board_replay.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/scene/game_test_scene.h"
#include "tests/game/flow/stand_in_level_flow.h"

using namespace testing_support;
using game::BoardReplay;
using game::Enums;

namespace {

// The replay on its own, driven by a stand-in flow; frames of a tenth of a second.
struct BoardReplayTest : GameTest {
    engine::Scene scene;
    StandInLevelFlow& flow = scene.CreateObject("Flow").AddComponent<StandInLevelFlow>();
    engine::GameObject& panel = scene.CreateObject("LevelCompletePanel");
    BoardReplay& replay = scene.CreateObject("Host").AddComponent<BoardReplay>();

    void SetUp() override {
        replay.panel = &panel;
        replay._flow = &flow;
        scene.Load();
        scene.Frame(0.1);
    }
    void Run(double seconds) { scene.Advance(seconds, 0.1); }
    // The bead stage of a level: a bead laid at each of the given game times from its start.
    void PlayStage(const std::vector<double>& times) {
        flow.Enter(0, Enums::LevelState::start);
        double now = 0;
        int onBoard = 0;
        for (double at : times) {
            Run(at - now);
            now = at;
            flow.laid.Emit(++onBoard);
        }
        flow.levelState.SetValue(Enums::LevelState::stageend);
        flow.levelState.SetValue(Enums::LevelState::start);  // ironing
        Run(1);
        flow.levelState.SetValue(Enums::LevelState::pass);
    }
};

}  // namespace

TEST_F(BoardReplayTest, LaysTheBeadsAgainAtFourTimesThePaceTheyWereLaid) {
    PlayStage({1, 2, 3, 4});
    replay.Play();
    EXPECT_FALSE(panel.activeSelf()) << "the panel goes while the board replays";
    EXPECT_EQ(replay.visibleBeads(), 0);
    // The empty board for its lead-in, then a bead every quarter second (each second laid).
    struct Case {
        double after;  // seconds since the control was pressed
        int beads;
    };
    double elapsed = 0;
    for (const Case c : {Case{0.3, 0}, Case{0.7, 1}, Case{0.95, 2}, Case{1.2, 3}, Case{1.45, 4}}) {
        SCOPED_TRACE(c.after);
        Run(c.after - elapsed);
        elapsed = c.after;
        EXPECT_EQ(replay.visibleBeads(), c.beads);
    }
    Run(0.9);
    EXPECT_FALSE(replay.playing()) << "the full board is held for a moment, then the panel is back";
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(replay.visibleBeads(), std::nullopt);
}

TEST_F(BoardReplayTest, ABeadTakenBackIsNotLaidAgainAndTheIroningStageKeepsTheNotes) {
    flow.Enter(0, Enums::LevelState::start);
    Run(1);
    flow.laid.Emit(1);
    Run(1);
    flow.laid.Emit(2);
    Run(1);
    flow.laid.Emit(1);  // the second one taken back and laid again: one bead on the board
    flow.levelState.SetValue(Enums::LevelState::stageend);
    flow.levelState.SetValue(Enums::LevelState::start);
    flow.levelState.SetValue(Enums::LevelState::pass);
    EXPECT_EQ(replay.notedBeads(), 1u);
}

TEST_F(BoardReplayTest, ANewLevelForgetsTheLastOneAndNothingPlaysWithoutBeads) {
    PlayStage({1, 2});
    flow.Enter(1, Enums::LevelState::start);
    flow.levelState.SetValue(Enums::LevelState::pass);
    replay.Play();
    EXPECT_FALSE(replay.playing());
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(BoardReplayTest, LeavingThePanelEndsTheReplayAndBringsThePanelBack) {
    PlayStage({1, 2, 3});
    replay.Play();
    Run(0.5);
    flow.Enter(1, Enums::LevelState::pause);
    EXPECT_FALSE(replay.playing());
    EXPECT_TRUE(panel.activeSelf());
}

/*
 * Records replays by running scripts headless, then plays them again and compares the end state
 * with the recorded one. The fixture's Record writes the script, runs it and reads back the newest
 * replay the run kept. A faithful replay must report no differences; an altered recording must
 * report one that names what strayed, and a recording made on another catalogue must be refused
 * before it plays.
 */
#include "app/common/replay_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/common/replay_folder.h"
#include "app/headless/run_command.h"
#include "support/test_support.h"

namespace app {
namespace {

// Each line gets its own newline, and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}



class ReplayPlayerTest : public testing::Test {
protected:
    // A member of the fixture, so it stays in force for the recording and for the replay that
    // follows it.
    testing_support::WithoutPromotionFeed withoutFeed_;
    // Plays the script headless in a fresh data folder; the replay the run kept last.
    ReplayFile Record(const std::string& script, double mistakes = 0) {
        std::ofstream(folder_.path() / "script.txt") << script;
        RunOptions options;
        // The temporary folder belongs to the test, so further calls in one test name the same
        // data folder, and the newest replay in it is the one returned.
        options.dataDir = (folder_.path() / "data").string();
        options.scriptPath = (folder_.path() / "script.txt").string();
        options.mistakes = mistakes;
        // A fixed seed gives the runs of one script the same starting point for their random
        // choices.
        options.seed = 5;
        testing::internal::CaptureStdout();
        const int code = RunCommand(options).Run();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, RunCommand::kDone);
        auto latest = ReplayFolder(folder_.path() / "data").Latest();
        // The method returns a value, which rules out a fatal assertion here; throwing ends the
        // test instead.
        if (!latest) throw std::runtime_error("the run kept no replay");
        return ReplayFile::Read(*latest);
    }

    testing_support::TempDir folder_;
};

std::size_t Count(const ReplayFile& file, ReplayStep::Kind kind) {
    return std::size_t(std::count_if(file.steps.begin(), file.steps.end(),
                                     [kind](const ReplayStep& step) { return step.kind == kind; }));
}

TEST_F(ReplayPlayerTest, AReplayEndsInExactlyTheStateItRecorded) {
    struct Case {
        const char* what;
        const char* script;
        double mistakes;
        bool passed;
        const char* endState;  // the state dumped at the end of the level's last frame
    };
    // The cases vary what a replay has to carry besides the pointer: pauses, clock and network
    // changes, an earlier launch's save and a level started by the script. In the last one the
    // level has failed, yet the dumped state is "start", because the restart falls in the same
    // frame.
    const Case cases[] = {
        {"wrong beads by hand and by the player, a pause and a resume",
         "tap btnStart\nhold button 0 1.2\nhold button 1 0.3\napp pause\nwait 30\napp resume\n"
         "play on\nuntil state pass within 300\n",
         0.2, true, "pass"},
        {"the clock and the network changed during the level",
         "tap btnStart\nhold button 1 0.5\nclock wall 2026-06-01T23:59:50Z\nnetwork off\n"
         "wait 30\nnetwork on\ntap checkConnection\nplay on\nuntil state pass within 300\n",
         0.05, true, "pass"},
        {"a level of a second launch, with the save of the first",
         "tap btnStart\nhold button 1 1\napp quit\nwait 3600\napp relaunch\ntap btnStart\n"
         "play on\nuntil state pass within 300\n",
         0, true, "pass"},
        {"a level the script started (as the level list does)",
         "level 2\nplay on\nuntil state pass within 300\n", 0.1, true, "pass"},
        {"a level failed by declining the second chance, which starts it again in the same frame",
         "tap btnStart\nplay on\nuntil panel secondChancePanel within 300\nplay off\n"
         "tap btnRestart\nwait 1\n",
         1, false, "start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReplayFile recorded = Record(c.script, c.mistakes);
        ReplayPlayer player(recorded);
        player.PlayToEnd();
        // The comparison is with an empty list, and the joined text shows in the failure which
        // values differ.
        EXPECT_EQ(player.Differences(), std::vector<std::string>{}) << Joined(player.Differences());
        EXPECT_EQ(recorded.end.passed, c.passed);
        EXPECT_EQ(recorded.end.dump.at("levelState"), c.endState);
    }
}

TEST_F(ReplayPlayerTest, TheRecordingHoldsTheMistakesAndThePause) {
    const ReplayFile recorded =
        Record("tap btnStart\nhold button 0 1.2\napp pause\nwait 5\napp resume\nplay on\n"
               "until state pass within 300\n");
    EXPECT_EQ(Count(recorded, ReplayStep::Kind::Pause), 1u);
    EXPECT_EQ(Count(recorded, ReplayStep::Kind::Resume), 1u);
    // The player is given no mistakes here, so a match below 100% has to come from the beads laid
    // while the script held button 0.
    EXPECT_NE(recorded.end.dump.at("labels").at("LevelMatchCompleteText"), "100% MATCH");
    EXPECT_GT(recorded.end.levelStartStep, 0u) << "the start screen comes before the level";
}

TEST_F(ReplayPlayerTest, AReplayThatStraysFromItsRecordingIsReported) {
    // One recording serves the three cases; each changes its own copy, so no change carries over
    // into the next case.
    ReplayFile recorded = Record("tap btnStart\nplay on\nuntil state pass within 300\n", 0.2);
    struct Case {
        const char* what;
        std::function<void(ReplayFile&)> change;
        const char* named;
    };
    const Case cases[] = {
        {"a recorded end the game never reached",
         [](ReplayFile& file) { file.end.dump["WrongNumber"] = 999; }, "WrongNumber: recorded 999"},
        {"a finger lifted earlier",
         [](ReplayFile& file) {
             // With the pointer up in each step nothing is held any more, so the game cannot reach
             // the recorded "pass".
             for (auto& step : file.steps) step.held = step.pressed = false;
         },
         "levelState: recorded \"pass\""},
        {"the clock read more often than recorded",
         [](ReplayFile& file) {
             // With no reads left in any step, the first clock read of the game already exceeds
             // the recording.
             for (auto& step : file.steps) step.wallReads.clear();
         },
         "the game read the clock more often than in the recording"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReplayFile changed = recorded;
        c.change(changed);
        ReplayPlayer player(changed);
        player.PlayToEnd();
        const std::string differences = Joined(player.Differences(1000));
        EXPECT_NE(differences.find(c.named), std::string::npos) << differences;
    }
}

TEST_F(ReplayPlayerTest, AReplayOfAnotherLevelCatalogueIsRefused) {
    ReplayFile recorded = Record("tap btnStart\nplay on\nuntil state pass within 300\n");
    recorded.start.catalogue = "0123456789abcdef";
    try {
        // Construction alone must throw; a player that accepts the recording runs into the failure
        // on the next line.
        ReplayPlayer player(recorded);
        ADD_FAILURE() << "played";
    } catch (const ReplayError& error) {
        EXPECT_NE(std::string(error.what()).find("another level catalogue"), std::string::npos);
    }
}

}  // namespace
}  // namespace app

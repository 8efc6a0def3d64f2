// The level-complete panel's replay control, pressed by a script and read in the dump.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/headless/run_command.h"
#include "support/test_support.h"

namespace app {
namespace {

// Plays the first part that every row shares, up to the level-complete panel, then the caller's
// tail, and returns the parsed dump. The tail is joined right after a newline, so an empty one
// adds no command.
nlohmann::json DumpAfter(const testing_support::TempDir& folder, const std::string& tail) {
    const std::string script =
        "tap btnStart\nplay on\nuntil panel LevelCompletePanel within 200\nplay off\nwait 3\n" + tail;
    // The temporary stream is closed at the end of this statement, so the whole script is on disk
    // before RunCommand reads it.
    std::ofstream(folder.path() / "script.txt") << script;
    RunOptions options;
    options.dataDir = (folder.path() / "data").string();
    options.scriptPath = (folder.path() / "script.txt").string();
    options.dumpPath = (folder.path() / "dump.json").string();
    options.dumpAnalyticsRecords = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunCommand(options).Run(), RunCommand::kDone);
    testing::internal::GetCapturedStdout();
    return nlohmann::json::parse(testing_support::ReadAll(folder.path() / "dump.json"));
}

TEST(BoardReplayScriptTest, TheReplayControlEmptiesTheBoardAndBringsThePanelBackAtItsEnd) {
    struct Case {
        const char* tail;
        bool playing, panelShown;
        int visibleBeads;  // -1: none (not playing), 0: the empty board, 1: some of its beads
    };
    // In the last row the short wait lets the panel go before "until" looks for it; without it the
    // panel still up from the level's end could meet the condition at once.
    const Case cases[] = {
        {"", false, true, -1},
        {"tap btnReplay\nwait 0.2\n", true, false, 0},
        {"tap btnReplay\nwait 2\n", true, false, 1},
        {"tap btnReplay\nwait 0.2\nuntil panel LevelCompletePanel within 30\n", false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        // A new folder for each row, so progress saved by one run cannot change the next.
        testing_support::TempDir folder;
        const nlohmann::json dump = DumpAfter(folder, c.tail);
        const nlohmann::json& replay = dump.at("boardReplay");
        EXPECT_EQ(replay.at("playing"), c.playing);
        EXPECT_EQ(replay.at("notedBeads"), dump.at("totalPins")) << "every bead of the level noted";
        EXPECT_EQ(dump.at("panels").at("LevelCompletePanel"), c.panelShown);
        EXPECT_TRUE(dump.at("buttons").contains("btnReplay"));
        // Null means no replay is playing and must not be taken for an empty board, which is 0.
        if (c.visibleBeads < 0)
            EXPECT_TRUE(replay.at("visibleBeads").is_null());
        else if (c.visibleBeads == 0)
            EXPECT_EQ(replay.at("visibleBeads"), 0);
        else
            EXPECT_GT(replay.at("visibleBeads").get<int>(), 0) << "part of the board again";
    }
}

}  // namespace
}  // namespace app

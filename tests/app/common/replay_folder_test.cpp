/*
 * Checks how kept replays are numbered, ordered and trimmed in their folder. Two tests create tiny
 * files under the names the folder hands out, and the last one lets a headless run fill it by
 * playing levels. File names carry a running number and the level, and the tests read the expected
 * order off both.
 */
#include "app/common/replay_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/headless/run_command.h"
#include "support/test_support.h"

namespace app {
namespace {

TEST(ReplayFolderTest, KeepsTheLastTwentyInTheOrderTheyWereMade) {
    testing_support::TempDir data;
    const ReplayFolder folder(data.path());
    // Levels 0 to 22 get the numbers 1 to 23. Trimming to twenty drops 1, 2 and 3, so the oldest
    // file left is number 4 with level 3.
    for (int level = 0; level < 23; ++level) {
        std::ofstream(folder.NextFile(level)) << "x";
        folder.Trim();
    }
    std::ofstream(folder.path() / "notes.txt") << "not a replay";
    const auto files = folder.Files();
    ASSERT_EQ(files.size(), ReplayFolder::kKept);
    EXPECT_EQ(files.front().filename(), "000004-level-3.beadsreplay");
    EXPECT_EQ(files.back().filename(), "000023-level-22.beadsreplay");
    EXPECT_EQ(folder.Latest(), files.back());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "notes.txt")) << "other files are left alone";
}

// The numbering goes on past a gap and past the thousands, by number and not by name.
TEST(ReplayFolderTest, NumbersOnFromTheHighestKept) {
    testing_support::TempDir data;
    const ReplayFolder folder(data.path());
    std::filesystem::create_directories(folder.path());
    std::ofstream(folder.path() / "999999-level-1.beadsreplay") << "x";
    std::ofstream(folder.path() / "000007-level-2.beadsreplay") << "x";
    // One past 999999 needs a seventh digit. As text "1000000" sorts before "999999", so the
    // latest file is found correctly only by comparing numbers.
    EXPECT_EQ(folder.NextFile(4).filename(), "1000000-level-4.beadsreplay");
    std::ofstream(folder.NextFile(4)) << "x";
    EXPECT_EQ(folder.Latest()->filename(), "1000000-level-4.beadsreplay");
}

// Every level a headless run plays is kept, and the twenty-second pushes the first two out.
TEST(ReplayFolderTest, AnAutoplayedRunKeepsItsLastTwentyLevels) {
    testing_support::TempDir data;
    RunOptions options;
    options.dataDir = data.path().string();
    options.autoplay = 22;
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunCommand(options).Run(), RunCommand::kDone);
    // The captured text is dropped; the call is needed to give standard output back.
    testing::internal::GetCapturedStdout();
    const auto files = ReplayFolder(data.path()).Files();
    ASSERT_EQ(files.size(), 20u);
    EXPECT_EQ(files.front().filename(), "000003-level-2.beadsreplay");
    EXPECT_EQ(files.back().filename(), "000022-level-21.beadsreplay");
    for (const auto& file : files)
        EXPECT_LT(std::filesystem::file_size(file), 300u * 1024) << file << " is more than 300 KB";
}

}  // namespace
}  // namespace app

/*
 * Plays levels with RunCommand to get replay files, then plays those files back through
 * ReplayCommand and checks the exit code, the printed text, the dump and the GIF. The fixture owns
 * the temporary folder that the files go to; RecordFirstLevel leaves a recording there and returns
 * its path, and Replay runs the command and returns its code and output. A replay carries the end
 * state it was recorded with, so the recording itself supplies the expected result.
 */
#include "app/headless/replay_command.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/common/replay_file.h"
#include "app/common/replay_folder.h"
#include "app/headless/board_gif.h"
#include "app/headless/run_command.h"
#include "support/test_support.h"

namespace app {
namespace {

// What one playback gave back, with the two streams kept apart so that a test can look at either.
struct Played {
    int code = -1;
    std::string printed, errors;
};



class ReplayCommandTest : public testing::Test {
protected:
    testing_support::WithoutPromotionFeed withoutFeed_;
    // The first level, played by the autoplayer with a few wrong beads; its replay.
    std::filesystem::path RecordFirstLevel(const std::string& name = "data") {
        RunOptions options;
        options.dataDir = (folder_.path() / name).string();
        options.autoplay = 1;
        options.mistakes = 0.1;
        testing::internal::CaptureStdout();
        // ASSERT_EQ cannot be used here, because it returns no value and this function must return
        // a path.
        EXPECT_EQ(RunCommand(options).Run(), RunCommand::kDone);
        testing::internal::GetCapturedStdout();
        // Latest() is dereferenced, so the run above must have left a replay in the data folder.
        return *ReplayFolder(options.dataDir).Latest();
    }

    // The options are taken by value: forcing headless changes only this copy, and the caller's
    // paths stay usable for reading the results.
    Played Replay(ReplayOptions options) {
        options.headless = true;
        Played played;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        played.code = ReplayCommand(options).Run();
        played.errors = testing::internal::GetCapturedStderr();
        played.printed = testing::internal::GetCapturedStdout();
        return played;
    }

    testing_support::TempDir folder_;
};

TEST_F(ReplayCommandTest, SaysWhetherTheReplayEndedInItsRecordedState) {
    const auto recorded = RecordFirstLevel();
    ReplayFile changed = ReplayFile::Read(recorded);
    // Only the stored end state is edited. Playback still reaches the real health, so the
    // comparison must report the 42 from the file as the recorded value.
    changed.end.dump["health"] = 42;
    changed.Write(folder_.path() / "changed.beadsreplay");
    std::ofstream(folder_.path() / "foreign.beadsreplay") << "not a replay\n";
    struct Case {
        std::filesystem::path file;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {recorded, ReplayCommand::kSame, "replay: level 0 (Level_Heart) passed"},
        {folder_.path() / "changed.beadsreplay", ReplayCommand::kDifferent,
         "did not end in its recorded state:\n  health: recorded 42"},
        {folder_.path() / "foreign.beadsreplay", ReplayCommand::kRefused,
         "cannot be played: it is not a beads replay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        ReplayOptions options;
        options.replayPath = c.file.string();
        const Played played = Replay(options);
        EXPECT_EQ(played.code, c.code) << played.errors;
        // The streams are joined because the expected text may be on either, depending on how the
        // playback ended.
        EXPECT_NE((played.printed + played.errors).find(c.says), std::string::npos)
            << played.printed << played.errors;
    }
}

TEST_F(ReplayCommandTest, TheDumpIsTheRecordedOne) {
    const auto recorded = RecordFirstLevel();
    ReplayOptions options;
    options.replayPath = recorded.string();
    options.dumpPath = (folder_.path() / "dump.json").string();
    ASSERT_EQ(Replay(options).code, ReplayCommand::kSame);
    const auto dump = nlohmann::json::parse(testing_support::ReadAll(options.dumpPath));
    EXPECT_EQ(dump, ReplayFile::Read(recorded).end.dump);
}

TEST_F(ReplayCommandTest, TheGifShowsTheBoardFillingInAFewFramesAndAFewKilobytes) {
    // The first level, and a larger board further on.
    RunOptions options;
    options.dataDir = (folder_.path() / "data").string();
    // Level indexes start at 0, so 28 levels reach index 27, the higher of the two picked below.
    options.autoplay = 28;
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunCommand(options).Run(), RunCommand::kDone);
    testing::internal::GetCapturedStdout();
    for (const auto& file : ReplayFolder(options.dataDir).Files()) {
        const ReplayFile replay = ReplayFile::Read(file);
        const int pins = replay.end.dump.at("totalPins").get<int>();
        if (replay.end.levelIndex != 8 && replay.end.levelIndex != 27) continue;
        SCOPED_TRACE(file.filename().string() + ", " + std::to_string(pins) + " pins");
        ReplayOptions gif;
        gif.replayPath = file.string();
        gif.gifPath = (folder_.path() / "board.gif").string();
        const Played played = Replay(gif);
        ASSERT_EQ(played.code, ReplayCommand::kSame) << played.errors;
        // 3u << 20 is 3 * 1048576 = 3145728 bytes.
        EXPECT_LT(std::filesystem::file_size(gif.gifPath), 3u << 20);

        int error = 0;
        GifFileType* read = DGifOpenFileName(gif.gifPath.c_str(), &error);
        ASSERT_NE(read, nullptr);
        // Opening reads only the header; the images are counted as they are read, so ImageCount is
        // meaningful only after this call.
        ASSERT_EQ(DGifSlurp(read), GIF_OK);
        // A frame for each share of the board filled, at most kMostFrames.
        EXPECT_LE(read->ImageCount, BoardGif::kMostFrames);
        // With integer division, a board of 9 pins needs at least 4 frames, as long as kMostFrames
        // is not below 9.
        EXPECT_GE(read->ImageCount, std::min(pins, BoardGif::kMostFrames) / 2);
        EXPECT_NE(played.printed.find(std::to_string(read->ImageCount) + " frames"), std::string::npos);
        EXPECT_LE(std::max(read->SWidth, read->SHeight), BoardGif::kLargestSide);
        EXPECT_LE(read->SColorMap->ColorCount, 256);
        DGifCloseFile(read, &error);
    }
}

}  // namespace
}  // namespace app

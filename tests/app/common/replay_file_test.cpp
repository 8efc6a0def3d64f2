/*
 * Writes a small replay, reads it back and compares the two, then feeds the reader damaged or
 * foreign files and checks the reasons it gives. The good replay's text is the raw material for
 * most of the bad ones: they are cut, edited or miscounted copies of it. Compressed cases go
 * through zlib directly, so that wrong contents can be put inside a sound compressed file.
 */
#include "app/common/replay_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

#include "support/test_support.h"

namespace app {
namespace {

// Builds 102 steps: 100 equal frames, a pause and one frame that differs. The line count and the
// miscounted case below depend on these numbers.
ReplayFile SmallReplay() {
    ReplayFile file;
    file.start.prefs = {{"Level", {{"i", 3}}}};
    file.start.seed = 9;
    ReplayStep frame;
    frame.dt = 1.0 / 60;
    frame.x = 270.5f;
    frame.y = 100.25f;
    frame.held = true;
    frame.wallReads = {16666666};
    for (int i = 0; i < 100; ++i) file.steps.push_back(frame);
    ReplayStep pause;
    pause.kind = ReplayStep::Kind::Pause;
    pause.actions = {"close"};
    file.steps.push_back(pause);
    // The same frame object is changed and used again, so the last step keeps the earlier time
    // step, position and clock read and differs in what is set here.
    frame.keys = {'A'};
    frame.pressed = true;
    frame.reachable = {false};
    file.steps.push_back(frame);
    file.end.levelIndex = 3;
    file.end.levelName = "Level_Key";
    file.end.passed = true;
    file.end.levelStartStep = 10;
    // Taken after the last step is added, so the end counts all 102.
    file.end.steps = file.steps.size();
    file.end.dump = {{"levelState", "pass"}};
    return file;
}

void WriteCompressed(const std::filesystem::path& path, const std::string& text) {
    gzFile out = gzopen(path.c_str(), "wb");
    gzwrite(out, text.data(), unsigned(text.size()));
    gzclose(out);
}

// Dropping the final newline first lets the search find the one before the last line: "a\nb\n"
// becomes "a\nb" and then "a\n". The text must not be empty.
std::string WithoutLastLine(std::string text) {
    text.pop_back();
    return text.substr(0, text.rfind('\n') + 1);
}

TEST(ReplayFileTest, ReadsBackWhatItWroteWithARunOfEqualFramesOnOneLine) {
    testing_support::TempDir folder;
    const ReplayFile written = SmallReplay();
    written.Write(folder.path() / "a.beadsreplay");
    const ReplayFile read = ReplayFile::Read(folder.path() / "a.beadsreplay");
    // Equality needs the run expanded back to 100 separate steps, in their old places.
    EXPECT_EQ(read.steps, written.steps);
    EXPECT_EQ(read.start.prefs, written.start.prefs);
    EXPECT_EQ(read.start.seed, written.start.seed);
    EXPECT_EQ(read.end.levelStartStep, 10u);
    EXPECT_EQ(read.end.dump, written.end.dump);
    // The start, one frame and its repeat, the pause, the last frame, the end.
    const std::string text = written.Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
}

TEST(ReplayFileTest, ADamagedOrForeignFileIsRefusedSayingWhy) {
    testing_support::TempDir folder;
    const std::string good = SmallReplay().Text();
    std::string badLine = good;
    badLine.insert(badLine.find('\n') + 1, "{\"f\":[0.1,\n");
    std::string miscounted = good;
    // The searched text is 11 characters long and so is its replacement; nothing else in the end
    // line moves.
    miscounted.replace(miscounted.find("\"steps\":102"), 11, "\"steps\":101");
    std::string compressedPart;
    {
        WriteCompressed(folder.path() / "whole", good);
        compressedPart = testing_support::ReadAll(folder.path() / "whole");
        // Half of the compressed bytes keep the start of the file intact while the data breaks
        // off, which sets this case apart from a plain text file.
        compressedPart.resize(compressedPart.size() / 2);
    }
    struct Case {
        const char* what;
        std::string bytes;
        bool compress;
        const char* message;
    };
    const Case cases[] = {
        {"a text file", "hello\n", false, "it is not a beads replay"},
        {"an empty file", "", false, "it is empty"},
        {"another format", "{\"format\":\"beads-save\",\"version\":1}\n", true, "it is not a beads replay"},
        {"a later version", "{\"format\":\"beads-replay\",\"version\":2}\n", true,
         "it is a replay of version 2, and this build reads version 1 only"},
        {"cut short", compressedPart, false, "its compressed data is broken"},
        {"without its end", WithoutLastLine(good), true, "it ends before its last line"},
        {"a broken line", badLine, true, "line 2 is not a JSON object"},
        {"a miscounted end", miscounted, true, "it holds 102 steps, and its end line counts 101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = folder.path() / "bad.beadsreplay";
        if (c.compress)
            WriteCompressed(path, c.bytes);
        else
            std::ofstream(path, std::ios::binary) << c.bytes;
        try {
            // A read that succeeds goes on to the recorded failure, and an exception of another
            // type leaves the loop and fails the test.
            ReplayFile::Read(path);
            ADD_FAILURE() << "read";
        } catch (const ReplayError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos)
                << "the message names the file";
        }
    }
}

}  // namespace
}  // namespace app

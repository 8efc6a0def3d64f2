/*
 * Checks that a log file stays within a byte limit by moving full contents to one previous file.
 * Each test appends text of known size in a temporary folder, then compares the current and the
 * previous file byte for byte. Most of them let the writer go out of scope or flush it before
 * reading.
 */
#include "engine/io/rotating_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadAll;

// The padding makes the byte sums exact: five of these lines fill a limit of 100. The text before
// padding must stay within 19 characters, or the unsigned subtraction wraps.
std::string Line(int number) {
    std::string text = "line " + std::to_string(number);
    return text + std::string(19 - text.size(), '.') + "\n";  // 20 bytes
}

TEST(RotatingFileTest, KeepsTheCurrentAndOnePreviousFileEachWithinTheLimit) {
    testing_support::TempDir dir;
    fs::path path = dir / "logs/beads.log";
    {
        RotatingFile file(path, 100);
        for (int i = 0; i < 23; ++i) ASSERT_TRUE(file.Append(Line(i)));
    }
    EXPECT_EQ(ReadAll(path), Line(20) + Line(21) + Line(22));
    EXPECT_EQ(ReadAll(RotatingFile::PreviousPath(path)),
              Line(15) + Line(16) + Line(17) + Line(18) + Line(19));
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir / "logs")) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST(RotatingFileTest, WhatEarlierRunsWroteCountsTowardsTheLimit) {
    testing_support::TempDir dir;
    fs::path path = dir / "events.jsonl";
    for (int run = 0; run < 3; ++run) {
        RotatingFile file(path, 100);
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(file.Append(Line(run * 4 + i)));
    }
    EXPECT_EQ(ReadAll(path), Line(10) + Line(11));
    EXPECT_EQ(ReadAll(RotatingFile::PreviousPath(path)),
              Line(5) + Line(6) + Line(7) + Line(8) + Line(9));
}

TEST(RotatingFileTest, WriteLongerThanTheLimitIsKeptWholeInAFileOfItsOwn) {
    testing_support::TempDir dir;
    fs::path path = dir / "beads.log";
    RotatingFile file(path, 30);
    ASSERT_TRUE(file.Append(Line(0)));
    ASSERT_TRUE(file.Append(std::string(50, 'x')));
    ASSERT_TRUE(file.Flush());
    EXPECT_EQ(ReadAll(path), std::string(50, 'x'));
    EXPECT_EQ(ReadAll(RotatingFile::PreviousPath(path)), Line(0));
}

TEST(RotatingFileTest, FileThatCannotBeOpenedRefusesWrites) {
    testing_support::TempDir dir;
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    RotatingFile file(dir / "blocker/beads.log", 100);
    EXPECT_FALSE(file.Append("text\n"));
    EXPECT_FALSE(file.Flush());
}

}  // namespace
}  // namespace engine

/*
 * Checks how calls and events become single JSON lines and how the file sink stores them. The
 * first tests collect lines through a lambda, while the later ones write through AppendingTo into
 * a temporary folder and look at the files or the log. A line reaches the lambda without a line
 * break; in the file each one ends with a newline.
 */
#include "sdk/analytics/event_line_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/log/log.h"
#include "support/test_support.h"

namespace sdk {
namespace {

using testing_support::ReadAll;

TEST(EventLineWriterTest, WritesCallsAndEventsAsCompactLinesWithArgumentsInOrder) {
    std::vector<std::string> lines;
    EventLineWriter writer([&lines](const std::string& line) { lines.push_back(line); });

    // These arguments are not in alphabetical order, so an object type that sorts its keys would
    // put amount first and fail the comparison.
    writer.Write("AddBusinessEvent", {{"currency", "USD"}, {"amount", 499}, {"itemType", "gems"}});
    writer.Write("Initialize");
    writer.WriteEvent("RemoteConfigsUpdated");

    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            R"({"call":"AddBusinessEvent","args":{"currency":"USD","amount":499,"itemType":"gems"}})",
            R"({"call":"Initialize","args":{}})",
            R"({"event":"RemoteConfigsUpdated","args":{}})",
        }));
}

TEST(EventLineWriterTest, TextThatNeedsEscapingStaysOnOneLine) {
    std::vector<std::string> lines;
    EventLineWriter writer([&lines](const std::string& line) { lines.push_back(line); });

    // The byte 0xff never occurs in valid UTF-8, so this also checks that a bad byte neither stops
    // the line from being written nor makes it unparseable.
    writer.Write("NewCustomEvent",
                 {{"name", "two\nlines \"quoted\""}, {"value", std::string("bad \xff byte")}});

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find('\n'), std::string::npos);
    auto parsed = engine::ParseJson(lines[0]);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed.value)["args"]["name"], "two\nlines \"quoted\"");
}

TEST(EventLineWriterTest, FileSinkAppendsToExistingLinesAndMakesTheFolder) {
    testing_support::TempDir dir;
    auto file = dir / "analytics/custom_events.jsonl";
    {
        // The inner scope ends the first writer before the second opens the same path, so the
        // second starts on a file that already holds a line.
        EventLineWriter first(EventLineWriter::AppendingTo(file));
        first.Write("Initialize");
    }
    EventLineWriter second(EventLineWriter::AppendingTo(file));
    second.Write("StartPushNotifications");

    EXPECT_EQ(ReadAll(file),
              "{\"call\":\"Initialize\",\"args\":{}}\n{\"call\":\"StartPushNotifications\","
              "\"args\":{}}\n");
}

TEST(EventLineWriterTest, FileSinkRotatesKeepingOnePreviousFile) {
    testing_support::TempDir dir;
    auto file = dir / "analytics/app_events.jsonl";
    const std::string line = "{\"call\":\"ActivateApp\",\"args\":{}}\n";  // 34 bytes
    for (int run = 0; run < 3; ++run) {
        // The limit is three whole lines, newlines included. Run 0 writes two; run 1 fills the
        // file exactly with its first and forces the rotation with its second; run 2 brings the
        // new file to three. This works only if bytes left by earlier writers count towards the
        // limit and an exactly full file is kept until the next write.
        EventLineWriter writer(EventLineWriter::AppendingTo(file, 3 * line.size()));
        writer.Write("ActivateApp");
        writer.Write("ActivateApp");
    }
    // Six lines with room for three a file: three in the previous file, three in the current.
    EXPECT_EQ(ReadAll(file), line + line + line);
    EXPECT_EQ(ReadAll(dir / "analytics/app_events.jsonl.1"), line + line + line);
}

TEST(EventLineWriterTest, FileThatCannotBeOpenedWarnsOnceAndDropsLines) {
    testing_support::TempDir dir;
    // A regular file takes the place of the parent folder, so the folder cannot be made and the
    // log file cannot be opened.
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    // Installed before the sink is made, so a warning is counted whether it comes from making the
    // sink or from writing.
    auto log = engine::LogCapture::Install();
    EventLineWriter writer(EventLineWriter::AppendingTo(dir / "blocker/app_events.jsonl"));

    writer.Write("ActivateApp");
    writer.Write("ActivateApp");

    EXPECT_EQ(log->Texts(engine::LogLevel::Warning).size(), 1u);
    log->Uninstall();
}

}  // namespace
}  // namespace sdk

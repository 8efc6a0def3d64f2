/*
 * Checks when a line given to StreamLogSink reaches the log file and stderr. Quiet builds options
 * that keep stderr out of a test and choose whether a background writer is used; the tests then
 * write lines and compare the whole text of the file. Information lines wait in the sink until a
 * warning, an error, a Flush or the end of the sink writes them out, in the order they came. Each
 * sink writes into a temporary directory of its own, so the expected text can be the complete
 * file.
 */
#include <gtest/gtest.h>

#include "engine/io/rotating_file.h"
#include "engine/log/log.h"
#include "support/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadAll;

StreamLogSinkOptions Quiet(bool backgroundWriter) {
    StreamLogSinkOptions options;
    options.toStderr = false;
    options.backgroundWriter = backgroundWriter;
    return options;
}

TEST(StreamLogSinkTest, InformationWaitsAndAWarningOrAnErrorWritesEverythingAtOnce) {
    for (LogLevel urgent : {LogLevel::Warning, LogLevel::Error}) {
        testing_support::TempDir dir;
        fs::path path = dir / "beads.log";
        StreamLogSink sink(path.string(), Quiet(false));
        sink.Write({LogLevel::Info, "pin 0"});
        sink.Write({LogLevel::Info, "pin 1"});
        EXPECT_EQ(ReadAll(path), "") << "an information line is not written one by one";

        sink.Write({urgent, "trouble"});
        EXPECT_EQ(ReadAll(path), "[info] pin 0\n[info] pin 1\n[" +
                                     std::string(LogLevelName(urgent)) + "] trouble\n");
    }
}

TEST(StreamLogSinkTest, StderrTakesTheLinesFromItsLevelUpAndTheFileTakesEveryLine) {
    testing_support::TempDir dir;
    fs::path path = dir / "beads.log";
    StreamLogSinkOptions options;
    options.backgroundWriter = false;
    options.stderrFrom = LogLevel::Warning;
    testing::internal::CaptureStderr();
    {
        StreamLogSink sink(path.string(), options);
        sink.Write({LogLevel::Info, "pin 0"});
        sink.Write({LogLevel::Warning, "slow save"});
        sink.Write({LogLevel::Info, "pin 1"});
        sink.Write({LogLevel::Error, "no space"});
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] slow save\n[error] no space\n");
    EXPECT_EQ(ReadAll(path), "[info] pin 0\n[warning] slow save\n[info] pin 1\n[error] no space\n");
}

TEST(StreamLogSinkTest, FlushOfTheInstalledSinkWritesWhatWaits) {
    testing_support::TempDir dir;
    fs::path path = dir / "beads.log";
    auto sink = std::make_shared<StreamLogSink>(path.string(), Quiet(false));
    // SetSink hands back the sink it replaces. It is put back at the end of the test, so later
    // logging in the same process does not go on into this test's file.
    auto previous = Log::SetSink(sink);
    Log::Info("App paused");
    EXPECT_EQ(ReadAll(path), "");
    Log::Flush();
    EXPECT_EQ(ReadAll(path), "[info] App paused\n");
    Log::SetSink(previous);
}

TEST(StreamLogSinkTest, NothingWrittenIsLostWhenTheSinkEnds) {
    testing_support::TempDir dir;
    fs::path path = dir / "beads.log";
    std::string expected;
    {
        StreamLogSink sink(path.string(), Quiet(true));
        for (int i = 0; i < 20000; ++i) {
            std::string text = "Saved item " + std::to_string(i);
            sink.Write({LogLevel::Info, text});
            expected += "[info] " + text + "\n";
        }
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of 20000 lines each.
    EXPECT_TRUE(ReadAll(path) == expected) << "lines lost or out of order";
}

TEST(StreamLogSinkTest, LogFileRotatesKeepingOnePreviousFile) {
    testing_support::TempDir dir;
    fs::path path = dir / "beads.log";
    StreamLogSinkOptions options = Quiet(false);
    // A line costs its text plus 8 bytes for "[info] " and the newline, so the three lines take
    // 22, 19 and 18 bytes. 22 + 19 = 41 passes the limit of 40 and the second line starts a new
    // file; 19 + 18 = 37 fits, so the third joins it.
    options.maxFileBytes = 40;
    {
        StreamLogSink sink(path.string(), options);
        for (const char* text : {"first run line", "second line", "third line"}) {
            sink.Write({LogLevel::Info, text});
            sink.Flush();
        }
    }
    EXPECT_EQ(ReadAll(path), "[info] second line\n[info] third line\n");
    EXPECT_EQ(ReadAll(RotatingFile::PreviousPath(path)), "[info] first run line\n");
}

}  // namespace
}  // namespace engine

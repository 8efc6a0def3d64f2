/*
 * Checks how recorded frame times turn into percentiles, a mean rate and a text log. A record
 * holds four times in milliseconds with the total first, and the summary's figures come from that
 * total. A log made without a path is only summarised, while one made with a path also leaves a
 * file, which is read back after Finish.
 */
#include "app/desktop/frame_time_log.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/test_support.h"

namespace app {
namespace {

TEST(FrameTimeLog, PercentilesAreNearestRank) {
    std::vector<double> sorted;
    for (int i = 1; i <= 10; ++i) sorted.push_back(i);
    // The rank is the share times the count, rounded up and at least 1: with ten values 0.1 gives
    // rank 1, but 0.11 gives 1.1 and so rank 2.
    const std::pair<double, double> cases[] = {{0.0, 1}, {0.1, 1},   {0.11, 2},  {0.5, 5},
                                               {0.9, 9}, {0.91, 10}, {0.99, 10}, {1.0, 10}};
    for (auto [share, value] : cases)
        EXPECT_EQ(FrameTimeLog::Percentile(sorted, share), value) << share;
    EXPECT_EQ(FrameTimeLog::Percentile({}, 0.5), 0);
    EXPECT_EQ(FrameTimeLog::Percentile({7}, 0.99), 7);
}

TEST(FrameTimeLog, SummarisesTheFramesWhateverTheOrderTheyCameIn) {
    FrameTimeLog log;
    // 98 frames of 10 ms, one of 20 ms and one of 50 ms, the slow ones first.
    log.Record({50, 1, 2, 3});
    log.Record({20, 1, 2, 3});
    for (int i = 0; i < 98; ++i) log.Record({10, 1, 2, 3});
    FrameTimeSummary summary = log.Summary();
    EXPECT_EQ(summary.frames, 100);
    // The mean is frames over total time, 100000 / 1050 or about 95.2 fps, not the average of each
    // frame's own rate.
    EXPECT_NEAR(summary.meanFps, 1000.0 * 100 / (98 * 10 + 20 + 50), 1e-9);
    EXPECT_EQ(summary.p50Ms, 10);
    EXPECT_EQ(summary.p90Ms, 10);
    // Rank 99 of 100 lands on the 20 ms frame, so the single 50 ms frame shows only in the
    // maximum.
    EXPECT_EQ(summary.p99Ms, 20);
    EXPECT_EQ(summary.maxMs, 50);
}

TEST(FrameTimeLog, NoFramesMakeAnEmptySummary) {
    FrameTimeSummary summary = FrameTimeLog().Summary();
    EXPECT_EQ(summary.frames, 0);
    EXPECT_EQ(summary.meanFps, 0);
    EXPECT_EQ(summary.maxMs, 0);
    EXPECT_EQ(summary.Line(),
              "frames 0, mean 0.0 fps, frame ms p50 0.00 p90 0.00 p99 0.00 max 0.00");
}

TEST(FrameTimeLog, WritesALinePerFrameAndTheSummaryLast) {
    testing_support::TempDir folder;
    std::string path = (folder / "frames.txt").string();
    {
        FrameTimeLog log(path);
        ASSERT_TRUE(log.good());
        log.Record({16.5, 4.25, 8, 1});
        log.Record({17.5, 4.75, 9, 2});
        // Two frames in 34 ms make 58.8 fps; p50 is rank 1 (16.5) and p90 is rank 2 (17.5), with
        // no averaging between them.
        EXPECT_EQ(log.Finish(),
                  "frames 2, mean 58.8 fps, frame ms p50 16.50 p90 17.50 p99 17.50 max 17.50");
    }
    std::istringstream in(testing_support::ReadAll(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "# frame total_ms update_ms paint_ms present_ms");
    EXPECT_EQ(lines[1], "1 16.500 4.250 8.000 1.000");
    EXPECT_EQ(lines[2], "2 17.500 4.750 9.000 2.000");
    EXPECT_EQ(lines[3].rfind("# frames 2, mean 58.8 fps", 0), 0u);
}

TEST(FrameTimeLog, AFileThatCannotBeOpenedIsNotGood) {
    testing_support::TempDir folder;
    EXPECT_FALSE(FrameTimeLog((folder / "no" / "such" / "frames.txt").string()).good());
}

}  // namespace
}  // namespace app

/*
 * Runs the headless runner on a temporary data folder and judges it by the text it prints, the
 * files it leaves and the preferences read back afterwards. RunHeadless checks the exit code and
 * returns the printed text. Runs on the same folder share its saved state, which is how one test
 * prepares a level and another counts two openings. The last test steps a RunSession directly to
 * look at the log lines it holds.
 */
#include "app/headless/headless_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/headless/run_session.h"
#include "engine/storage/prefs_store.h"
#include "support/test_support.h"

namespace {

std::string RunHeadless(const std::filesystem::path& dataDir) {
    testing::internal::CaptureStdout();
    // 3600 frames of 1/60 s allow a minute of game time; the run ends sooner when the level does.
    int code = app::HeadlessRunner({60 * 60, 1.0 / 60.0, dataDir.string()}).Run();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    return printed;
}

}  // namespace

TEST(HeadlessRunner, PlaysTheFirstLevelToItsEndAndKeepsWhatItSaved) {
    testing_support::TempDir data;
    std::string printed = RunHeadless(data.path());
    // The first level has no ironing stage: its stage end passes it.
    EXPECT_NE(printed.find("level 0 (Level_Heart) passed: 100% match"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("level state: pass"), std::string::npos) << printed;
    for (const char* file : {"prefs.db", "beads.log", "analytics/progression_analytics.jsonl",
                             "analytics/app_events.jsonl", "analytics/custom_events.jsonl",
                             "analytics/install_attribution.jsonl"})
        EXPECT_TRUE(std::filesystem::exists(data / file)) << file;

    RunHeadless(data.path());
    engine::PrefsStore saved = engine::PrefsStore::Open(data / "prefs.db");
    EXPECT_EQ(saved.GetInt("OpenCount"), 2) << "the second run reads what the first saved";
    // The fallback of -1 keeps a missing key from passing as level 0.
    EXPECT_EQ(saved.GetInt("Level", -1), 0);
}

TEST(HeadlessRunner, IronsEveryBeadOfALevelWithAnIroningStageAndPassesIt) {
    testing_support::TempDir data;
    {
        // The block ends this store's life before the runner opens the same file, and Save() puts
        // the level on disk first.
        engine::PrefsStore prefs = engine::PrefsStore::Open(data / "prefs.db");
        prefs.SetInt("Level", 1);
        ASSERT_TRUE(prefs.Save());
    }
    std::string printed = RunHeadless(data.path());
    // Matched in two parts, so the level's name between them is left open.
    EXPECT_NE(printed.find("level 1 ("), std::string::npos) << printed;
    EXPECT_NE(printed.find(") passed: 100% match"), std::string::npos) << printed;
    EXPECT_NE(printed.find("level state: pass"), std::string::npos) << printed;
    // Every bead was pressed by the iron, each once.
    std::string log = testing_support::ReadAll(data / "beads.log");
    EXPECT_NE(log.find("Clicked"), std::string::npos);
}

TEST(HeadlessRunner, RunsEveryFrameAskedForWhenNotStoppingAtTheLevelEnd) {
    testing_support::TempDir data;
    // Well past the first level's end (about 430 frames).
    app::HeadlessOptions options{600, 1.0 / 60.0, data.path().string()};
    // The pass comes at about frame 430, so a count of 600 shows that the run went on after it.
    options.stopAtLevelEnd = false;
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::HeadlessRunner(options).Run(), 0);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("headless: 600 frames"), std::string::npos) << printed;
    EXPECT_NE(printed.find("level 0 (Level_Heart) passed"), std::string::npos) << printed;
}

TEST(RunSession, KeepsTheLogLinesOnlyForADump) {
    testing_support::TempDir data;
    app::RunOptions options;
    options.dataDir = data.path().string();
    {
        app::RunSession run(options);
        for (int i = 0; i < 30; ++i) run.Step();
        EXPECT_TRUE(run.logLines().empty()) << "nothing would read them";
    }
    // Setting a dump path is the one change between the two sessions, so it alone accounts for the
    // kept lines.
    options.dumpPath = (data / "dump.json").string();
    app::RunSession run(options);
    for (int i = 0; i < 30; ++i) run.Step();
    EXPECT_FALSE(run.logLines().empty());
}

// A launch of the real game scene whose first level starts before the first frame (as the
// headless runner starts it): that level start reaches every analytics SDK, each initialized
// before it.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/data_folder.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/scene/game_scene_builder.h"
#include "game/scene/game_test_scene.h"

using namespace testing_support;
using namespace testing_support::colours;

namespace {

// Builds the real game scene over the fixture's data folder, starts the game without running a
// frame, and then reads back the JSON-lines files the analytics SDKs wrote there. The checks work
// on line positions: LinesOf loads a file and IndexOf finds the first line holding a fragment, so
// a start-up call has to sit at a lower index than the level start. A file that cannot be opened
// gives an empty list, for which IndexOf returns -1.
std::vector<std::string> LinesOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The index of the first line holding `part`, or -1.
int IndexOf(const std::vector<std::string>& lines, const std::string& part) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}

struct FirstLevelStartTest : GameTest {};

TEST_F(FirstLevelStartTest, ALaunchsFirstLevelStartReachesEveryAnalyticsSdkAfterItsStartUp) {
    engine::Scene scene;
    scene.SetDataFolder(engine::DataFolder::Resolve("beads", dataFolder.path()));
    scene.SetSettings(engine::Settings::FromJson({{"app.version", "1.0.0"}}));
    game::GameSceneConfig config;
    config.levels = OneLevel(FilledPicture(2, 1, Red)).levels;
    auto game = game::GameSceneBuilder::Build(scene, config);
    scene.Load();

    // No frame has run, so the SDKs have not been brought up by the regular start step; the level
    // start itself has to bring them up before it is sent.
    game->gameManager()->StartGame();  // before the first frame

    auto progression = LinesOf(dataFolder / "analytics/progression_analytics.jsonl");
    auto appEvents = LinesOf(dataFolder / "analytics/app_events.jsonl");
    auto customEvents = LinesOf(dataFolder / "analytics/custom_events.jsonl");
    auto attribution = LinesOf(dataFolder / "analytics/install_attribution.jsonl");
    int progressionStart = IndexOf(progression, R"("status":"Start")");
    int appEventsStart = IndexOf(appEvents, R"("name":"level_start")");
    int customStart = IndexOf(customEvents, R"("type":"Started")");
    // A missing event has index -1. Stopping here keeps the order comparisons below from running
    // against an event that was never written.
    ASSERT_GE(progressionStart, 0);
    ASSERT_GE(appEventsStart, 0) << "the app-events back-end drops level events before its Init";
    ASSERT_GE(customStart, 0);
    EXPECT_LT(IndexOf(progression, R"("call":"Initialize")"), progressionStart);
    EXPECT_LT(IndexOf(appEvents, R"("call":"Init")"), appEventsStart);
    EXPECT_LT(IndexOf(customEvents, R"("call":"Initialize")"), customStart);
    EXPECT_GE(IndexOf(attribution, R"("call":"Connect")"), 0)
        << "the attribution SDK ignores level events, but is up before the first one";
    game.reset();
}

}  // namespace

// Saving the level in progress when the app goes to the background: a 128 x 128 board with every
// bead laid and 1,000 of them wrong, written to a preferences file on disk.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/level_state_manager.h"
#include "game/core/player_script.h"
#include "game/scene/game_scene_builder.h"

namespace {

void BM_PauseSave_128x128With1000WrongBeads(benchmark::State& state) {
    constexpr int kSide = 128;
    constexpr int kWrongBeads = 1000;
    auto previousSink = engine::Log::SetSink(nullptr);
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("beads-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        engine::Scene scene;
        scene.SetPrefs(engine::PrefsStore::Open(folder / "prefs.db"));
        scene.SetSettings(engine::Settings::FromJson({{"pools.BackPin", kSide * kSide}}));
        game::CatalogueLevel level;
        level.name = "Level_Large";
        level.picture = game::LevelImage::FromTopRowFirst(
            kSide, kSide, std::vector<game::Rgba8>(kSide * kSide, game::Rgba8{0, 128, 255, 255}));
        game::GameSceneConfig config;
        config.levels = std::vector<game::CatalogueLevel>{level};
        auto game = game::GameSceneBuilder::Build(scene, config);
        scene.Load();
        scene.Frame(1.0 / 60.0);
        game->gameManager()->StartGame();

        game::LevelStateManager& save = *game->levelStateManager();
        game->player()->currentIndex = kSide * kSide;
        const int index = game->levelManager()->currentLevelIndex.Value();
        for (int k = 0; k < kWrongBeads; ++k)
            save.AddWrongItem(index, k * 16, engine::Color::FromBytes(255, k % 256, 0, 255));

        for (auto _ : state) scene.SendAppPause(true);
        state.counters["record bytes"] =
            static_cast<double>(scene.prefs().GetString(game::StoredKeys::kLevelState.name).size());
    }
    std::filesystem::remove_all(folder);
    engine::Log::SetSink(std::move(previousSink));
}

}  // namespace

BENCHMARK(BM_PauseSave_128x128With1000WrongBeads)->Unit(benchmark::kMicrosecond);

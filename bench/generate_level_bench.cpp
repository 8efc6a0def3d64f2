// Building a pegboard: the largest shipped level, and a 128 x 128 picture with a pool that fits
// it, on the real game scene. Each run returns the board's pins first (not timed).

#include <benchmark/benchmark.h>

#include "bench_game_scene.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/scene/game_scene_builder.h"

namespace {

void GenerateLevel(benchmark::State& state, const game::CatalogueLevel& level) {
    // Every pin writes a debug line; the sink is dropped so the figure is the build's own.
    auto previousSink = engine::Log::SetSink(nullptr);
    const int pins = level.picture.width * level.picture.height;
    engine::Scene scene;
    scene.SetSettings(engine::Settings::FromJson({{"pools.BackPin", pins}}));
    game::GameSceneConfig config;
    config.levels = std::vector<game::CatalogueLevel>{level};
    auto game = game::GameSceneBuilder::Build(scene, config);
    scene.Load();
    scene.Frame(1.0 / 60.0);
    game->gameManager()->StartGame();
    game::Level& built = *game->levels()[0];

    for (auto _ : state) {
        state.PauseTiming();
        built.ClearLevel();
        state.ResumeTiming();
        built.GenerateLevel(true);
    }
    state.counters["pins"] = pins;
    state.SetItemsProcessed(state.iterations() * pins);
    engine::Log::SetSink(previousSink);
}

void BM_GenerateLevel_LargestShipped(benchmark::State& state) {
    const game::CatalogueLevel& level = bench::BenchGameScene::LargestShippedLevel();
    state.SetLabel(level.name + " " + std::to_string(level.picture.width) + "x" +
                   std::to_string(level.picture.height));
    GenerateLevel(state, level);
}

void BM_GenerateLevel_128x128(benchmark::State& state) {
    const game::CatalogueLevel& level = bench::BenchGameScene::StripedLevel(128);
    GenerateLevel(state, level);
}

}  // namespace

BENCHMARK(BM_GenerateLevel_LargestShipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateLevel_128x128)->Unit(benchmark::kMillisecond);

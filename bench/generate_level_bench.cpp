// Building a pegboard: the largest shipped level, and a 128 x 128 picture, on the real game scene
// (see BenchGameScene), the debug line of every pin written to the log file. Each run returns the
// board's pins first (not timed).

#include <benchmark/benchmark.h>

#include "bench_game_scene.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/scene/game_scene_builder.h"

namespace {

void GenerateLevel(benchmark::State& state, const game::CatalogueLevel& level) {
    const int pins = level.picture.width * level.picture.height;
    bench::BenchGameScene bench(level);
    bench.game().gameManager()->StartGame();
    game::Level& built = *bench.game().levelManager()->currentLevel();

    for (auto _ : state) {
        state.PauseTiming();
        built.ClearLevel();
        state.ResumeTiming();
        built.GenerateLevel(true);
    }
    state.counters["pins"] = pins;
    state.SetItemsProcessed(state.iterations() * pins);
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

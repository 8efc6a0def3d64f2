// A whole level start on the real game scene, as the retry button runs it: the tear-down of a
// filled board (every pin with its bead, laid by a finger as a player lays it), the build of the
// new one and the frame with its first physics step; and the first start after launch. The
// game's own log sink writes to a file and the pools have their shipped sizes (see
// BenchGameScene).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench_finger.h"
#include "bench_game_scene.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/level_state_manager.h"

namespace {

using bench::BenchGameScene;

// Lays the board just started as a player does, frame by frame (so its beads come out of the
// pool as a play takes them, with all a play makes between them), then two seconds of frames,
// as the player looks at the filled board before the retry button.
void PlayTheBoard(BenchGameScene& bench, const game::CatalogueLevel& level) {
    bench::LayTheBoard(bench.game(), level.picture, [&] { bench.scene().Frame(bench::kFrame); });
    for (int frame = 0; frame < 120; ++frame) bench.scene().Frame(bench::kFrame);
}

// Each iteration restarts the first board filled in a scene just launched, as a retry after a
// first play does (the launch and the play are not timed).
void LevelStart(benchmark::State& state, const game::CatalogueLevel& level) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchGameScene>(level);
        bench->game().gameManager()->StartGame();
        bench->scene().Frame(bench::kFrame);
        PlayTheBoard(*bench, level);
        state.ResumeTiming();
        bench->game().gameManager()->Restart();
        bench->scene().Frame(bench::kOneStepFrame);
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["pins"] = level.picture.width * level.picture.height;
}

// Where that restart's time goes: the steps GameManager::Restart takes, in its order, each on the
// stopwatch (keep them in step with it), then the frame with its first physics step. The level
// state's change to start is every part of the game that follows the level state (the screen,
// the moods, the level list, the bonus, the offer, the store, the daily reward, the wheel, the
// chest, ...). Counters: ms per restart.
void LevelStartParts(benchmark::State& state, const game::CatalogueLevel& level) {
    using Clock = std::chrono::steady_clock;
    const char* const parts[] = {"save_deleted_ms", "beads_returned_ms", "level_ended_ms",
                                 "board_built_ms", "level_state_ms", "frame_ms"};
    double spent[std::size(parts)] = {};
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchGameScene>(level);
        game::GameManager& manager = *bench->game().gameManager();
        game::LevelManager& levels = *bench->game().levelManager();
        manager.StartGame();
        bench->scene().Frame(bench::kFrame);
        PlayTheBoard(*bench, level);
        state.ResumeTiming();
        Clock::time_point last = Clock::now();
        std::size_t part = 0;
        auto lap = [&] {
            const Clock::time_point now = Clock::now();
            spent[part++] += std::chrono::duration<double, std::milli>(now - last).count();
            last = now;
        };
        if (game::LevelStateManager* save = manager._levelStateManager.Get()) save->DeleteLevelState();
        lap();
        levels.ClearLevel();
        lap();
        if (game::Level* shown = levels.currentLevel()) shown->EndLevel();
        lap();
        levels.StartLevel();
        lap();
        manager.levelState.SetValue(game::Enums::LevelState::start);
        lap();
        bench->scene().Frame(bench::kOneStepFrame);
        lap();
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    for (std::size_t i = 0; i < std::size(parts); ++i)
        state.counters[parts[i]] = spent[i] / double(state.iterations());
    state.counters["pins"] = level.picture.width * level.picture.height;
}

// The first start after launch, when the board may be larger than the pin pool.
void FirstLevelStart(benchmark::State& state, const game::CatalogueLevel& level) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchGameScene>(level);
        state.ResumeTiming();
        bench->game().gameManager()->StartGame();
        bench->scene().Frame(bench::kOneStepFrame);
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["pins"] = level.picture.width * level.picture.height;
}

void BM_LevelStart_LargestShipped(benchmark::State& state) {
    const auto& level = BenchGameScene::LargestShippedLevel();
    state.SetLabel(level.name + " " + std::to_string(level.picture.width) + "x" +
                   std::to_string(level.picture.height));
    LevelStart(state, level);
}
void BM_LevelStart_128x128(benchmark::State& state) {
    LevelStart(state, BenchGameScene::StripedLevel(128));
}
void BM_LevelStartParts_128x128(benchmark::State& state) {
    LevelStartParts(state, BenchGameScene::StripedLevel(128));
}
void BM_FirstLevelStart_LargestShipped(benchmark::State& state) {
    FirstLevelStart(state, BenchGameScene::LargestShippedLevel());
}
void BM_FirstLevelStart_128x128(benchmark::State& state) {
    FirstLevelStart(state, BenchGameScene::StripedLevel(128));
}

}  // namespace

BENCHMARK(BM_LevelStart_LargestShipped)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_LevelStart_128x128)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LevelStartParts_128x128)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstLevelStart_LargestShipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstLevelStart_128x128)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace {
// The restart of a filled board at sizes around 128 x 128, so that its cost per pin can be read
// as the board grows past the processor's caches (and on beyond the board a picture makes).
void BM_LevelStartGrowth(benchmark::State& state) {
    LevelStart(state, BenchGameScene::StripedLevel(static_cast<int>(state.range(0))));
}
}  // namespace
BENCHMARK(BM_LevelStartGrowth)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->ArgName("side")
    ->Arg(64)
    ->Arg(96)
    ->Arg(128)
    ->Arg(144);

// A whole level start on the real game scene, as the retry button runs it: the tear-down of the
// board, the build of the new one and the frame with its first physics step; then the worst of
// the frames that follow. The game's own log sink writes to a file and the pools have their
// shipped sizes (see BenchGameScene).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench_game_scene.h"
#include "game/core/game_manager.h"

namespace {

using bench::BenchGameScene;
using Clock = std::chrono::steady_clock;

constexpr int kLaterFrames = 60;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void LevelStart(benchmark::State& state, const game::CatalogueLevel& level) {
    BenchGameScene bench(level);
    bench.game().gameManager()->StartGame();
    bench.scene().Frame(bench::kOneStepFrame);
    for (auto _ : state) {
        bench.game().gameManager()->Restart();
        bench.scene().Frame(bench::kOneStepFrame);
    }
    state.counters["pins"] = level.picture.width * level.picture.height;
}

// The same with every log line dropped, to tell the log sink's share from the rest.
void LevelStartLogDropped(benchmark::State& state, const game::CatalogueLevel& level) {
    BenchGameScene bench(level);
    auto sink = engine::Log::SetSink(nullptr);
    bench.game().gameManager()->StartGame();
    bench.scene().Frame(bench::kOneStepFrame);
    Clock::duration building{}, stepping{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        bench.game().gameManager()->Restart();
        Clock::time_point built = Clock::now();
        bench.scene().Frame(bench::kOneStepFrame);
        stepping += Clock::now() - built;
        building += built - start;
    }
    engine::Log::SetSink(sink);
    auto perIteration = [&](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() /
               static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    };
    state.counters["restartMs"] = perIteration(building);
    state.counters["frameMs"] = perIteration(stepping);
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

// Each iteration's time is the slowest of the frames after a start (the start itself untimed).
void LaterFrames(benchmark::State& state, const game::CatalogueLevel& level) {
    BenchGameScene bench(level);
    bench.game().gameManager()->StartGame();
    bench.scene().Frame(bench::kOneStepFrame);
    for (auto _ : state) {
        bench.game().gameManager()->Restart();
        bench.scene().Frame(bench::kOneStepFrame);
        double slowest = 0;
        for (int i = 0; i < kLaterFrames; ++i) {
            Clock::time_point start = Clock::now();
            bench.scene().Frame(bench::kFrame);
            slowest = std::max(slowest, SecondsSince(start));
        }
        state.SetIterationTime(slowest);
    }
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
void BM_LevelStart_128x128_LogDropped(benchmark::State& state) {
    LevelStartLogDropped(state, BenchGameScene::StripedLevel(128));
}
void BM_FirstLevelStart_LargestShipped(benchmark::State& state) {
    FirstLevelStart(state, BenchGameScene::LargestShippedLevel());
}
void BM_FirstLevelStart_128x128(benchmark::State& state) {
    FirstLevelStart(state, BenchGameScene::StripedLevel(128));
}
void BM_SlowestLaterFrame_128x128(benchmark::State& state) {
    LaterFrames(state, BenchGameScene::StripedLevel(128));
}

}  // namespace

BENCHMARK(BM_LevelStart_LargestShipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelStart_128x128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelStart_128x128_LogDropped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLevelStart_LargestShipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstLevelStart_128x128)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SlowestLaterFrame_128x128)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10);

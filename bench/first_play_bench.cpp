// A board's whole first play on the real game scene (see BenchGameScene: the shipped catalogue,
// the shipped pool sizes, the log file, preferences on disk), as a player meets it after launch:
// the first level start (the start button's call and the frame after it), every frame of the
// bead stage while a finger lays the board from its first pin to its last (each frame timed:
// the worst, the 99th percentile and the mean), and then the restart from the filled board
// (the retry button's call and the frame after it). The boards are 16, 32, 64 and 128 square,
// so the figures show how the cost grows with the pin count.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "bench_finger.h"
#include "bench_game_scene.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/player_script.h"

namespace {

using bench::BenchGameScene;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The share of frames at or below the returned time is at least `share`.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

struct PlayFigures {
    double firstStartMs = 0;
    double restartMs = 0;
    std::vector<double> frameMs;
    int laid = 0;
};

PlayFigures PlayThrough(const game::CatalogueLevel& level) {
    PlayFigures figures;
    BenchGameScene bench(level);
    game::GameManager& manager = *bench.game().gameManager();
    Clock::time_point start = Clock::now();
    manager.StartGame();
    bench.scene().Frame(bench::kFrame);
    figures.firstStartMs = MillisecondsSince(start);

    bench::MoveColourButtonsBelowTheBoard(bench.game(), level.picture);
    bench::Finger finger(bench.game(), level.picture);
    game::DispenserFollower& follower = *bench.game().follower();
    const int pins = level.picture.width * level.picture.height;
    // A finger that no longer gets the dispenser on is stuck; a board takes far fewer frames.
    const std::size_t frameLimit = static_cast<std::size_t>(pins) * 40 + 600;
    while (manager.levelState.Value() == game::Enums::LevelState::start &&
           follower.percent() > 0 && figures.frameMs.size() < frameLimit) {
        finger.BeforeFrame();
        Clock::time_point frame = Clock::now();
        bench.scene().Frame(bench::kFrame);
        figures.frameMs.push_back(MillisecondsSince(frame));
    }
    finger.Lift();
    figures.laid = bench.game().player()->currentIndex;

    start = Clock::now();
    manager.Restart();
    bench.scene().Frame(bench::kFrame);
    figures.restartMs = MillisecondsSince(start);
    return figures;
}

void FirstPlay(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const game::CatalogueLevel& level = BenchGameScene::StripedLevel(side);
    PlayFigures figures;
    for (auto _ : state) {
        figures = PlayThrough(level);
        state.SetIterationTime(figures.firstStartMs / 1000.0);
    }
    const std::vector<double>& frames = figures.frameMs;
    const double frameCount = static_cast<double>(std::max<std::size_t>(1, frames.size()));
    state.counters["pins"] = side * side;
    state.counters["laid"] = figures.laid;
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["firstStartMs"] = figures.firstStartMs;
    state.counters["restartMs"] = figures.restartMs;
    state.counters["worstFrameMs"] =
        frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
    state.counters["p99FrameMs"] = Percentile(frames, 0.99);
    state.counters["meanFrameMs"] = std::accumulate(frames.begin(), frames.end(), 0.0) / frameCount;
    state.counters["framesOver0.5ms"] =
        static_cast<double>(std::count_if(frames.begin(), frames.end(),
                                          [](double ms) { return ms > 0.5; }));
    if (figures.laid < side * side) state.SkipWithError("the finger did not fill the board");
}

}  // namespace

// Each iteration's time is the first level start; the rest are counters.
BENCHMARK(FirstPlay)
    ->ArgName("side")
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Arg(128)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A board's whole first play on the real game scene (see BenchGameScene: the shipped catalogue,
// the shipped pool sizes, the log file, preferences on disk), as a player meets it after launch:
// the first level start (the start button's call and the frame after it), every frame of the
// bead stage while a finger lays the board from its first pin to its last (each frame timed:
// the worst, the 99th percentile and the mean), and then, two seconds on, the restart from the
// filled board (the retry button's call and the frame after it). The boards are 16, 32, 64 and 128 square,
// so the figures show how the cost grows with the pin count.
//
// The plays are the same frame for frame (a fixed step, a scripted finger), so each frame's
// fastest time over the plays is the game's own cost for it: a stall of the machine (the
// hypervisor taking the core, a first touch of fresh memory) seldom strikes the same frame of
// every play. The worst of those is the game logic's worst frame; the raw worst stays beside it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <vector>

#include "bench_finger.h"
#include "bench_game_scene.h"
#include "game/core/game_manager.h"

namespace {

using bench::BenchGameScene;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// This thread's processor time: on a machine shared with other work it leaves out the time the
// thread waited for the core, which the wall clock counts in.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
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
    std::vector<double> frameCpuMs;  // the same frames on this thread's own clock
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

    // Room for every frame's figures now: growing the lists between a frame's two clock readings
    // would be counted in that frame.
    figures.frameMs.reserve(bench::LayingFrameLimit(level.picture));
    figures.frameCpuMs.reserve(bench::LayingFrameLimit(level.picture));
    figures.laid = bench::LayTheBoard(bench.game(), level.picture, [&] {
        // The thread's clock is read outside the wall clock's span: reading it takes a while.
        const double cpu = ThreadMilliseconds();
        Clock::time_point frame = Clock::now();
        bench.scene().Frame(bench::kFrame);
        figures.frameMs.push_back(MillisecondsSince(frame));
        figures.frameCpuMs.push_back(ThreadMilliseconds() - cpu);
    });
    // The player looks at the filled board for a moment before the retry button.
    for (int frame = 0; frame < 120; ++frame) bench.scene().Frame(bench::kFrame);

    start = Clock::now();
    manager.Restart();
    bench.scene().Frame(bench::kFrame);
    figures.restartMs = MillisecondsSince(start);
    return figures;
}

bool PlaysAgree(const std::vector<std::vector<double>>& plays) {
    return std::all_of(plays.begin(), plays.end(),
                       [&](const std::vector<double>& play) { return play.size() == plays[0].size(); });
}

// Frame by frame, the fastest time any play took for it.
std::vector<double> FastestOfEachFrame(const std::vector<std::vector<double>>& plays) {
    if (plays.empty()) return {};
    std::vector<double> fastest = plays[0];
    for (const std::vector<double>& play : plays)
        for (std::size_t i = 0; i < std::min(fastest.size(), play.size()); ++i)
            fastest[i] = std::min(fastest[i], play[i]);
    return fastest;
}

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

void PlayEachTime(benchmark::State& state, const game::CatalogueLevel& level) {
    std::vector<double> firstStarts, restarts, worsts, p99s, means, slowFrames, worstAt;
    std::vector<double> cpuWorsts, cpuP99s, cpuSlowFrames;
    std::vector<std::vector<double>> playFrames;
    const int pins = level.picture.width * level.picture.height;
    int laid = pins;
    double frames = 0;
    for (auto _ : state) {
        PlayFigures figures = PlayThrough(level);
        playFrames.push_back(figures.frameMs);
        state.SetIterationTime(figures.firstStartMs / 1000.0);
        const std::vector<double>& times = figures.frameMs;
        auto worst = std::max_element(times.begin(), times.end());
        firstStarts.push_back(figures.firstStartMs);
        restarts.push_back(figures.restartMs);
        worsts.push_back(worst == times.end() ? 0 : *worst);
        worstAt.push_back(static_cast<double>(worst - times.begin()));
        p99s.push_back(Percentile(times, 0.99));
        means.push_back(std::accumulate(times.begin(), times.end(), 0.0) /
                        static_cast<double>(std::max<std::size_t>(1, times.size())));
        slowFrames.push_back(static_cast<double>(
            std::count_if(times.begin(), times.end(), [](double ms) { return ms > 0.5; })));
        const std::vector<double>& cpu = figures.frameCpuMs;
        cpuWorsts.push_back(cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end()));
        cpuP99s.push_back(Percentile(cpu, 0.99));
        cpuSlowFrames.push_back(static_cast<double>(
            std::count_if(cpu.begin(), cpu.end(), [](double ms) { return ms > 0.5; })));
        laid = std::min(laid, figures.laid);
        frames = static_cast<double>(times.size());
    }
    // Medians over the plays, but the worst frame is the worst of them all.
    state.counters["pins"] = level.picture.width * level.picture.height;
    state.counters["frames"] = frames;
    state.counters["firstStartMs"] = Median(firstStarts);
    state.counters["restartMs"] = Median(restarts);
    state.counters["worstFrameMs"] = *std::max_element(worsts.begin(), worsts.end());
    state.counters["worstFrameAt"] =
        worstAt[std::max_element(worsts.begin(), worsts.end()) - worsts.begin()];
    state.counters["p99FrameMs"] = Median(p99s);
    state.counters["meanFrameMs"] = Median(means);
    state.counters["framesOver0.5ms"] = *std::max_element(slowFrames.begin(), slowFrames.end());
    state.counters["cpuWorstFrameMs"] = *std::max_element(cpuWorsts.begin(), cpuWorsts.end());
    state.counters["cpuP99FrameMs"] = Median(cpuP99s);
    state.counters["cpuFramesOver0.5ms"] =
        *std::max_element(cpuSlowFrames.begin(), cpuSlowFrames.end());
    const std::vector<double> own = FastestOfEachFrame(playFrames);
    auto ownWorst = std::max_element(own.begin(), own.end());
    state.counters["ownWorstFrameMs"] = ownWorst == own.end() ? 0 : *ownWorst;
    state.counters["ownWorstFrameAt"] = static_cast<double>(ownWorst - own.begin());
    // The raw worst frame's own cost: what the same frame took in the fastest play.
    const auto rawWorstAt = static_cast<std::size_t>(state.counters["worstFrameAt"].value);
    state.counters["worstFrameFastestMs"] = rawWorstAt < own.size() ? own[rawWorstAt] : 0;
    state.counters["ownFramesOver0.5ms"] = static_cast<double>(
        std::count_if(own.begin(), own.end(), [](double ms) { return ms > 0.5; }));
    state.counters["playsAgree"] = PlaysAgree(playFrames) ? 1 : 0;
    if (laid < pins) state.SkipWithError("the finger did not fill the board");
    else if (!PlaysAgree(playFrames)) state.SkipWithError("the plays took different numbers of frames");
}

void FirstPlay(benchmark::State& state) {
    PlayEachTime(state, BenchGameScene::StripedLevel(static_cast<int>(state.range(0))));
}

void FirstPlay_LargestShipped(benchmark::State& state) {
    const game::CatalogueLevel& level = BenchGameScene::LargestShippedLevel();
    state.SetLabel(level.name);
    PlayEachTime(state, level);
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
BENCHMARK(FirstPlay_LargestShipped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The headless runner autoplaying the whole catalogue once (`beads run --autoplay 60`), on the
// real game scene with its data folder, log file and ad stand-in: the wall time of the run, and
// the game time it covered as a counter. Goal: well under 10 s of wall time on one core.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/headless/run_session.h"

namespace {

constexpr std::size_t kCatalogueLevels = 60;
// Game time after which the run counts as stuck.
constexpr double kGameSecondsLimit = 60 * 30 * 60;

void AutoplayCatalogue(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("beads_autoplay_bench_" + std::to_string(std::random_device{}()));
        {
            app::RunOptions options;
            options.dataDir = folder.string();
            app::RunSession run(options);
            run.SetPlaying(true);
            while (run.playedCount() < kCatalogueLevels && run.elapsed() < kGameSecondsLimit)
                run.Step();
            gameSeconds = run.elapsed();
            if (run.playedCount() < kCatalogueLevels)
                state.SkipWithError("the autoplayer did not get through the catalogue");
        }
        std::filesystem::remove_all(folder);
    }
    state.counters["game_s"] = gameSeconds;
}

BENCHMARK(AutoplayCatalogue)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

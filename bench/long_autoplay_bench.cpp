// A long headless run (`beads run --autoplay 1200`, no dump): the wall time per level of the
// first and of the last hundred levels, and how much the resident memory grew between them.
// Goal: the last hundred levels cost what the first hundred did, and the memory stays flat
// (nothing the runner keeps per frame or per log line grows with the run).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/headless/run_session.h"

namespace {

constexpr std::size_t kLevels = 1200;
constexpr std::size_t kSample = 100;
constexpr double kGameSecondsLimit = kLevels * 30.0 * 60;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void AutoplayLongRun(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double firstMs = 0, lastMs = 0, growthMb = 0;
    for (auto _ : state) {
        std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("beads_long_autoplay_bench_" + std::to_string(std::random_device{}()));
        {
            app::RunOptions options;
            options.dataDir = folder.string();
            app::RunSession run(options);
            run.SetPlaying(true);
            Clock::time_point firstStart = Clock::now(), lastStart{};
            double memoryAfterFirst = 0;
            while (run.playedCount() < kLevels && run.elapsed() < kGameSecondsLimit) {
                run.Step();
                if (run.playedCount() == kSample && memoryAfterFirst == 0) {
                    firstMs = std::chrono::duration<double, std::milli>(Clock::now() - firstStart)
                                  .count() /
                              kSample;
                    memoryAfterFirst = ResidentMegabytes();
                }
                if (run.playedCount() == kLevels - kSample && lastStart == Clock::time_point{})
                    lastStart = Clock::now();
            }
            if (run.playedCount() < kLevels) {
                state.SkipWithError("the autoplayer did not get through the run");
                break;
            }
            lastMs = std::chrono::duration<double, std::milli>(Clock::now() - lastStart).count() /
                     kSample;
            growthMb = ResidentMegabytes() - memoryAfterFirst;
        }
        std::filesystem::remove_all(folder);
    }
    state.counters["first_100_ms_per_level"] = firstMs;
    state.counters["last_100_ms_per_level"] = lastMs;
    state.counters["rss_growth_MB"] = growthMb;
}

BENCHMARK(AutoplayLongRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

// The window's work per frame, on the real window: the desktop app with its GPU renderer (run
// it under Xvfb: `xvfb-run -a -s '-screen 0 540x960x24' beads_bench
// --benchmark_filter=BM_WindowFrame`), uncapped, playing a script as `beads --script` does: the
// rating prompt declined, the board started, the scripted player laying its beads, every frame
// stepping the game and painting it. The figures are read from the
// window's own frame log: the work of a frame is its update and its paint, not the wait for the
// swap. The first second is left out (the start-up's frames are the start-up's figure).
//
// Boards: the largest of the shipped catalogue, played to its end, and a 128 x 128 picture of
// eight colours in stripes (larger than the catalogue takes, so it is handed to the session as
// its only level).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/desktop/desktop_app.h"
#include "bench_game_scene.h"

namespace {

constexpr int kSkippedFrames = 60;
// At 128 x 128: half a minute of laying.
constexpr int kMeasuredFrames = 1800;

struct FrameWork {
    double work;     // update + paint, ms
    double present;  // the wait for the swap, ms
};

std::vector<FrameWork> ReadFrameLog(const std::filesystem::path& file) {
    std::vector<FrameWork> frames;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        double frame = 0, total = 0, update = 0, paint = 0, present = 0;
        if (fields >> frame >> total >> update >> paint >> present)
            frames.push_back({update + paint, present});
    }
    return frames;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(share * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// `levels`: played in place of the shipped catalogue when given.
void WindowFrames(benchmark::State& state, std::optional<std::vector<game::CatalogueLevel>> levels,
                  const std::string& script) {
    if (!app::DesktopApp::DisplayFound()) {
        state.SkipWithError("no display: run it under Xvfb");
        return;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("beads_window_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<FrameWork> frames;
    for (auto _ : state) {
        app::DesktopOptions options;
        options.session.dataDir = (folder / "data").string();
        options.session.levels = levels;
        options.uncapped = true;
        options.scriptPath = (folder / "play.txt").string();
        std::ofstream(options.scriptPath) << script;
        options.frameLogPath = (folder / "frames.txt").string();
        std::filesystem::remove_all(folder / "data");
        app::DesktopApp window(options);
        const int code = window.Run();
        if (code != 0) {
            state.SkipWithError("the window did not run");
            break;
        }
        frames = ReadFrameLog(folder / "frames.txt");
        state.SetIterationTime(1e-3 * [&] {
            double sum = 0;
            for (std::size_t i = kSkippedFrames; i < frames.size(); ++i) sum += frames[i].work;
            return frames.size() > kSkippedFrames ? sum / double(frames.size() - kSkippedFrames)
                                                  : 0.0;
        }());
    }
    if (!std::getenv("BEADS_KEEP_FRAMES")) std::filesystem::remove_all(folder);
    if (frames.size() <= std::size_t(kSkippedFrames)) return;
    std::vector<double> work, present;
    for (std::size_t i = kSkippedFrames; i < frames.size(); ++i) {
        work.push_back(frames[i].work);
        present.push_back(frames[i].present);
    }
    state.counters["frames"] = double(work.size());
    state.counters["p99_work_ms"] = Percentile(work, 0.99);
    state.counters["worst_work_ms"] = *std::max_element(work.begin(), work.end());
    state.counters["p99_present_ms"] = Percentile(present, 0.99);
}

// The largest catalogue board in the shipped catalogue, played to its end as scripts/bench's
// scripted window plays it.
void BM_WindowFrame_LargestShipped(benchmark::State& state) {
    WindowFrames(state, std::nullopt,
                 "tap btnRateNo\nlevel 59\nplay on\nuntil panel LevelCompletePanel within 900\n"
                 "wait 2\n");
}
BENCHMARK(BM_WindowFrame_LargestShipped)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowFrame_128x128(benchmark::State& state) {
    WindowFrames(state, std::vector<game::CatalogueLevel>{bench::BenchGameScene::StripedLevel(128)},
                 "tap btnRateNo\nlevel 0\nplay on\nwait " +
                     std::to_string((kSkippedFrames + kMeasuredFrames) / 60) + "\n");
}
BENCHMARK(BM_WindowFrame_128x128)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

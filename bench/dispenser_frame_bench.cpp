// One frame of the real game scene in which the dispenser steps: a finger holding the colour of
// the marked pin, the frame's gate letting a step through, the ray under the pointer, the step along the
// route and the physics step after it. Only frames that step are timed; the frames between
// steps run untimed. When the route is used up the level starts again (untimed).

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_finger.h"
#include "bench_game_scene.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"

namespace {

using bench::BenchGameScene;
using Clock = std::chrono::steady_clock;

// A held finger steps every few frames; more than this many without a step means it is stuck.
constexpr int kMaxFramesPerStep = 120;

void StartAgain(BenchGameScene& bench, bench::Finger& finger) {
    finger.Lift();
    bench.scene().Frame(bench::kFrame);
    bench.game().gameManager()->Restart();
    bench.scene().Frame(bench::kFrame);
}

void DispenserStepFrame(benchmark::State& state, const game::CatalogueLevel& level) {
    BenchGameScene bench(level);
    bench.game().gameManager()->StartGame();
    bench.scene().Frame(bench::kFrame);
    bench::MoveColourButtonsBelowTheBoard(bench.game(), level.picture);
    bench::Finger finger(bench.game(), level.picture);
    game::DispenserFollower& follower = *bench.game().follower();
    long frames = 0, steps = 0;
    for (auto _ : state) {
        double elapsed = -1;
        for (int tries = 0; elapsed < 0; ++tries) {
            const bool ended = follower.percent() <= 0 ||
                               bench.game().gameManager()->levelState.Value() !=
                                   game::Enums::LevelState::start;
            if (tries > kMaxFramesPerStep || ended) {
                if (tries > kMaxFramesPerStep && !ended) {
                    state.SkipWithError("the dispenser does not step");
                    return;
                }
                StartAgain(bench, finger);
                tries = 0;
            }
            finger.BeforeFrame();
            double before = follower.percent();
            Clock::time_point start = Clock::now();
            bench.scene().Frame(bench::kFrame);
            double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            ++frames;
            if (follower.percent() != before) elapsed = seconds;
        }
        ++steps;
        state.SetIterationTime(elapsed);
    }
    state.counters["pins"] = level.picture.width * level.picture.height;
    state.counters["framesPerStep"] = steps ? static_cast<double>(frames) / steps : 0;
}

void BM_DispenserStepFrame_LargestShipped(benchmark::State& state) {
    DispenserStepFrame(state, BenchGameScene::LargestShippedLevel());
}
void BM_DispenserStepFrame_128x128(benchmark::State& state) {
    DispenserStepFrame(state, BenchGameScene::StripedLevel(128));
}

}  // namespace

BENCHMARK(BM_DispenserStepFrame_LargestShipped)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DispenserStepFrame_128x128)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One frame of a large scene: idle components should cost nothing, a trivial hook very little.

#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"

namespace {

// Overrides no hook, so its run shows what the objects and components cost by themselves.
class IdleComponent : public engine::Component {};

class CountingComponent : public engine::Component {
public:
    void OnFrame() override { ++frames; }
    int frames = 0;
};

template <class T>
void FrameOfTenThousand(benchmark::State& state) {
    engine::Scene scene;
    // Both runs have the same number of objects, so their difference is the price of the hooks:
    // 100 microseconds more per frame would mean 10 nanoseconds per hook.
    for (int i = 0; i < 10000; ++i) scene.CreateObject("object").AddComponent<T>();
    scene.Load();
    // One frame runs untimed, so first-frame work stays out of the figure.
    scene.Frame(1.0 / 60.0);
    for (auto _ : state) scene.Frame(1.0 / 60.0);
}

void BM_SceneFrame_10000IdleComponents(benchmark::State& state) {
    FrameOfTenThousand<IdleComponent>(state);
}
void BM_SceneFrame_10000TrivialFrameHooks(benchmark::State& state) {
    FrameOfTenThousand<CountingComponent>(state);
}

}  // namespace

BENCHMARK(BM_SceneFrame_10000IdleComponents);
BENCHMARK(BM_SceneFrame_10000TrivialFrameHooks);

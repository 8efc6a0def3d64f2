// Physics step and ray cast costs on a pegboard: side x side pin triggers (radius 0.1, spacing
// 0.25) that never move, and a few triggers that do.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"

using namespace engine;

namespace {

constexpr float kSpacing = 0.25f;

struct Board {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    // Bound from scene, so it must stay declared below it: members are initialised in declaration
    // order.
    PhysicsWorld& world = scene->GetSystem<PhysicsWorld>();
    std::vector<GameObject*> pins;
    std::vector<Transform*> movers;
    int side;

    Board(int side, int moverCount) : side(side) {
        GameObject& board = scene->CreateObject("board");
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column) {
                GameObject& pin = scene->CreateObject("pin", &board);
                pin.transform().SetLocalPosition(PinAt(row * side + column));
                auto& collider = pin.AddComponent<SphereCollider>();
                collider.SetRadius(0.1f);
                collider.SetIsTrigger(true);
                pins.push_back(&pin);
            }
        for (int i = 0; i < moverCount; ++i) {
            GameObject& mover = scene->CreateObject("mover");
            auto& collider = mover.AddComponent<SphereCollider>();
            collider.SetRadius(0.1f);
            collider.SetIsTrigger(true);
            movers.push_back(&mover.transform());
        }
        // Loading and one first step happen here, which keeps the cost of taking in a whole new
        // board out of the timed loops.
        scene->Load();
        world.PhysicsStep(*scene);
    }
    // Wraps an index of either sign onto the board, row by row. With side 32, 1024 becomes 0 and
    // -1 becomes 1023, the last pin; adding count before the second % handles the negative
    // remainder.
    glm::vec3 PinAt(int index) const {
        int count = side * side;
        index = ((index % count) + count) % count;
        return {static_cast<float>(index % side) * kSpacing, 0,
                static_cast<float>(index / side) * kSpacing};
    }
    // Every mover hops one pin on, spread over the board.
    void MoveAll(int stepIndex) {
        // Spaces the movers evenly: 200 movers on 1,024 pins start 5 pins apart. There must be at
        // least one mover, or this divides by zero.
        int stride = side * side / static_cast<int>(movers.size());
        // At 0.05 above a pin, a mover of radius 0.1 overlaps that pin but not its neighbours,
        // whose centres are about 0.255 away against a reach of 0.2.
        for (std::size_t i = 0; i < movers.size(); ++i)
            movers[i]->SetPosition(PinAt(stepIndex + static_cast<int>(i) * stride) +
                                   glm::vec3(0, 0.05f, 0));
    }
};

void BM_PhysicsStepMovingTriggersOverPins(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int step = 0;
    for (auto _ : state) {
        board.MoveAll(++step);
        board.world.PhysicsStep(*board.scene);
    }
    state.counters["pins"] = static_cast<double>(board.pins.size());
    state.counters["moving"] = static_cast<double>(board.movers.size());
}
// Four runs: 1,024 or 16,384 pins, each with 1 or 200 movers.
BENCHMARK(BM_PhysicsStepMovingTriggersOverPins)
    ->ArgsProduct({{32, 128}, {1, 200}})
    ->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepNothingMoves(benchmark::State& state) {
    // MoveAll is not called here, so the single mover rests where it was created.
    Board board(128, 1);
    for (auto _ : state) board.world.PhysicsStep(*board.scene);
}
BENCHMARK(BM_PhysicsStepNothingMoves)->Unit(benchmark::kMicrosecond);

void BM_PhysicsRaycastPointerOverBoard(benchmark::State& state) {
    Board board(128, 1);
    GameObject& eye = board.scene->CreateObject("camera");
    eye.SetTag("MainCamera");
    // The pins span 0 to 31.75 on x and z, so this puts the eye almost over the middle of the
    // board.
    eye.transform().SetPosition({16, 30, 16});
    eye.transform().SetEulerAngles({90, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    board.scene->input().SetScreenSize(540, 960);
    int hits = 0;
    float pixel = 0;
    for (auto _ : state) {
        // Sweeps 7, 14 and so on up to 546, then returns to 0, so 79 different rays take turns
        // instead of one being repeated.
        pixel = pixel >= 540 ? 0 : pixel + 7;
        RaycastHit hit;
        hits += board.world.Raycast(camera.ScreenPointToRay({pixel, 480}), hit);
    }
    // Uses the sum, so that the compiler cannot drop the casts as dead work.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PhysicsRaycastPointerOverBoard)->Unit(benchmark::kMicrosecond);

// A level build: every pin of the board appears at once (its object is activated) and the next
// step files and tests them all.
void BM_PhysicsBoardAppears(benchmark::State& state) {
    Board board(128, 1);
    // All pins share this parent, so switching it switches the whole board; the mover has no
    // parent here and stays active.
    GameObject& root = *board.pins.front()->parent();
    for (auto _ : state) {
        state.PauseTiming();
        root.SetActive(false);
        // This untimed step lets the world see the board gone. Without it the pins would go off
        // and on between two steps.
        board.world.PhysicsStep(*board.scene);
        state.ResumeTiming();
        root.SetActive(true);
        board.world.PhysicsStep(*board.scene);
    }
}
BENCHMARK(BM_PhysicsBoardAppears)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Calls registered steps on each frame until they return false or their subscription is cancelled.
 */
#include "engine/reactive/frame_routine_runner.h"

#include <utility>

#include "engine/scene/scene.h"

namespace engine {

FrameRoutineRunner::FrameRoutineRunner(Scene&)
    : routines_(std::make_shared<CancellableList<Step>>()) {}

FrameRoutineRunner::~FrameRoutineRunner() = default;

Subscription FrameRoutineRunner::Start(Scene& scene, Step step) {
    return scene.GetSystem<FrameRoutineRunner>().Add(std::move(step));
}

Subscription FrameRoutineRunner::Add(Step step) {
    // An empty step gives an empty subscription, since calling it later would throw.
    if (!step) return {};
    return routines_->SubscriptionFor(routines_->Add(std::move(step)));
}

void FrameRoutineRunner::Frame(Scene&) {
    // A local owner keeps the list alive if a step destroys this runner.
    std::shared_ptr<CancellableList<Step>> routines = routines_;
    routines->ForEach(routines->lastId(), [&](std::uint64_t id, Step& step) {
        if (!step()) routines->Cancel(id);
    });
}

}  // namespace engine

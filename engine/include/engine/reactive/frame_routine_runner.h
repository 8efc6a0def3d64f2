#pragma once
// Runs small per-frame routines: each is a function called once per frame, in the scene's
// systems pass, until it returns false. A routine started before that pass takes its first step
// in the same frame; one started later in the frame (or by another routine during the pass)
// takes it in the next frame. It needs no component; keep the subscription to be able to stop
// it, and to stop it when whatever it touches goes away.
//
//   int left = 7;
//   Subscription count = FrameRoutineRunner::Start(scene, [&] { return --left > 0; });

#include <functional>
#include <memory>

#include "engine/reactive/cancellable_list.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/scene_system.h"

namespace engine {

class Scene;

class FrameRoutineRunner : public SceneSystem {
public:
    // One step of a routine; true to be called again next frame.
    using Step = std::function<bool()>;

    explicit FrameRoutineRunner(Scene& scene);
    ~FrameRoutineRunner() override;

    [[nodiscard]] static Subscription Start(Scene& scene, Step step);
    [[nodiscard]] Subscription Add(Step step);

    void Frame(Scene& scene) override;

private:
    std::shared_ptr<CancellableList<Step>> routines_;
};

}  // namespace engine

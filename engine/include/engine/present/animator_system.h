#pragma once
// Moves the scene's enabled animators on, in the systems' frame phase (after the frame hooks, so
// an animated property wins over a frame hook that set it). Animators enrol themselves.

#include <vector>

#include "engine/scene/object_ref.h"
#include "engine/scene/scene_system.h"

namespace engine {

class Animator;
class Scene;

class AnimatorSystem : public SceneSystem {
public:
    explicit AnimatorSystem(Scene& scene) {}

    void Enrol(Animator& animator);
    void Withdraw(Animator& animator);
    void Frame(Scene& scene) override;

private:
    std::vector<ComponentRef<Animator>> animators_;
};

}  // namespace engine

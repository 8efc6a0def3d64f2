#pragma once
// A scene-wide service that takes part in the frame: physics, tweens, animators and the like.
// Systems are made on first use with Scene::GetSystem<T>() and live as long as the scene.

namespace engine {

class Scene;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After the physics-step hooks of one fixed step (physics contacts are found and sent here).
    virtual void PhysicsStep(Scene& scene) {}
    // After the frame hooks and the routines, before the late-frame hooks.
    virtual void Frame(Scene& scene) {}
    // After the late-frame hooks.
    virtual void LateFrame(Scene& scene) {}
};

}  // namespace engine

#pragma once
// Applies the live virtual camera to the main camera after the late-frame hooks.

#include <vector>

#include "engine/scene/scene_system.h"

namespace engine {

class Camera;
class Scene;
class VirtualCamera;

class VirtualCameraSystem : public SceneSystem {
public:
    explicit VirtualCameraSystem(Scene& scene) : scene_(&scene) {}

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    // The enabled virtual camera of highest priority (the last enabled among equals), or null.
    VirtualCamera* live() const;
    // Copies the live virtual camera's placement and lens onto the main camera now; the scene
    // does this every late frame.
    void Apply();

    void LateFrame(Scene& scene) override { Apply(); }

private:
    Scene* scene_;
    std::vector<VirtualCamera*> cameras_;  // in the order they were enabled
};

}  // namespace engine

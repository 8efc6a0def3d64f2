#pragma once
// The scene's enabled cameras, so that finding the main camera does not walk every object.

#include <vector>

#include "engine/scene/scene_system.h"

namespace engine {

class Camera;
class Scene;

class CameraRegistry : public SceneSystem {
public:
    explicit CameraRegistry(Scene&) {}

    void Add(Camera& camera);
    void Remove(Camera& camera);
    // The enabled camera tagged "MainCamera" whose object came first in the scene, or null.
    Camera* main() const;
    const std::vector<Camera*>& cameras() const { return cameras_; }

private:
    std::vector<Camera*> cameras_;
};

}  // namespace engine

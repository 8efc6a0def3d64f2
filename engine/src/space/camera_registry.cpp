#include "engine/space/camera_registry.h"

#include <algorithm>

#include "engine/space/camera.h"

namespace engine {

void CameraRegistry::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
        cameras_.push_back(&camera);
}

void CameraRegistry::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

Camera* CameraRegistry::main() const {
    Camera* first = nullptr;
    for (Camera* camera : cameras_) {
        GameObject& object = camera->gameObject();
        if (object.isDestroyPending() || !object.CompareTag("MainCamera")) continue;
        // Objects are numbered in the order they were made, which is the scene order.
        if (!first || object.serial() < first->gameObject().serial()) first = camera;
    }
    return first;
}

}  // namespace engine

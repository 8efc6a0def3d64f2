/*
 * Keeps the list of registered virtual cameras and copies the pose and lens of the winning one
 * onto the scene's main camera. Apply asks live() for the winner on every call, so a changed
 * priority counts from the next Apply.
 */
#include "engine/space/virtual_camera_system.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "engine/space/virtual_camera.h"

namespace engine {

void VirtualCameraSystem::Add(VirtualCamera& camera) {
    // Erasing first keeps a camera added twice to one entry, now at the back.
    std::erase(cameras_, &camera);
    cameras_.push_back(&camera);
}

void VirtualCameraSystem::Remove(VirtualCamera& camera) {
    std::erase(cameras_, &camera);
}

VirtualCamera* VirtualCameraSystem::live() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : cameras_) {
        if (camera->gameObject().isDestroyPending()) continue;
        // On a tie the later-added camera wins: priorities 5, 10, 10 pick the third.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

void VirtualCameraSystem::Apply() {
    VirtualCamera* source = live();
    Camera* target = Camera::main(*scene_);
    if (!source || !target) return;
    const Transform& from = source->transform();
    Transform& to = target->transform();
    // Only a real change touches the transform, so a still camera keeps its change count.
    if (to.position() != from.position() || to.rotation() != from.rotation())
        to.SetPositionAndRotation(from.position(), from.rotation());
    target->fieldOfView = source->lens.fieldOfView;
    target->orthographicSize = source->lens.orthographicSize;
    target->nearClip = source->lens.nearClip;
    target->farClip = source->lens.farClip;
}

}  // namespace engine

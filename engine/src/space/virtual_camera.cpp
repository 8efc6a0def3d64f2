/*
 * Registers a camera with its scene's VirtualCameraSystem while it is enabled and takes it out on
 * disable.
 */
#include "engine/space/virtual_camera.h"

#include "engine/scene/scene.h"
#include "engine/space/virtual_camera_system.h"

namespace engine {

void VirtualCamera::OnEnable() {
    scene().GetSystem<VirtualCameraSystem>().Add(*this);
}
void VirtualCamera::OnDisable() {
    scene().GetSystem<VirtualCameraSystem>().Remove(*this);
}

}  // namespace engine

#include "game/core/camera_manager.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "game/shared/renderer_extensions.h"

namespace game {

void CameraManager::OnStart() {
    StartRoutine(RatioCamera());
}

std::optional<bool> CameraManager::ReferenceInView() const {
    const engine::Camera* main = engine::Camera::main(scene());
    const engine::Renderer* reference = referanceObject.Get();
    if (!main || !reference) return std::nullopt;
    return RendererExtensions::IsVisibleFrom(*reference, *main);
}

bool CameraManager::StepLens(Fit fit, bool orthographic) {
    engine::VirtualCamera* lensOwner = cameraVM.Get();
    if (!lensOwner) return false;
    float& lens = orthographic ? lensOwner->lens.orthographicSize : lensOwner->lens.fieldOfView;
    const float next = fit == Fit::Widen ? lens + kLensStep : lens - kLensStep;
    // A lens of no width, or a perspective one of half a turn, sees nothing.
    if (next <= 0 || (!orthographic && next > kWidestFieldOfView)) return false;
    lens = next;
    stepsTaken_ += fit == Fit::Widen ? 1 : -1;
    return true;
}

engine::Routine CameraManager::RatioCamera() {
    const engine::Camera* main = engine::Camera::main(scene());
    if (!cameraVM || !referanceObject) {
        engine::Log::Error(std::string("CameraManager: ") +
                           (cameraVM ? "referanceObject" : "cameraVM") +
                           " is not set (the view is not fitted); the board builder sets it");
        co_return;
    }
    std::optional<bool> inView = ReferenceInView();
    if (!main || !inView) co_return;
    const bool orthographic = main->orthographic;
    // Seen: narrow while it stays seen. Not seen: widen until it is.
    const Fit fit = *inView ? Fit::Narrow : Fit::Widen;
    const bool stopWhenSeen = fit == Fit::Widen;
    fitting_ = true;
    while (inView && *inView != stopWhenSeen) {
        if (!StepLens(fit, orthographic)) break;
        // The lens reaches the main camera at the end of the frame.
        co_await engine::EndOfFrame{};
        inView = ReferenceInView();
    }
    fitting_ = false;
}

}  // namespace game

#pragma once
// Fits the view to the phone's shape once per app start: after creation, before the first
// frame, the lens of the virtual camera that drives the main camera is widened or narrowed by
// one step a frame until the reference object sits at the border of the view. A view too tight
// to see it is widened until it just comes into view; a view that sees it is narrowed until it
// just leaves. The field of view is stepped for a perspective main camera, the orthographic size
// for an orthographic one. The routine then ends by itself.
//
// The scene puts the reference on the window's border beside the board area, where the board's
// framing (BoardFraming) places it at every framing: fitted, the lens is one step narrower and
// the framing, which follows the lens, frames the board at the layout's place again.

#include <optional>

#include "engine/present/renderer.h"
#include "engine/routine/routine.h"
#include "engine/scene/object_ref.h"
#include "engine/space/virtual_camera.h"
#include "game/shared/singleton.h"

namespace engine {
class Camera;
}

namespace game {

class CameraManager : public Singleton<CameraManager> {
public:
    // Degrees of field of view, or world units of orthographic size, per frame.
    static constexpr float kLensStep = 0.1f;
    // The widest field of view a perspective lens can take.
    static constexpr float kWidestFieldOfView = 179.9f;

    engine::ComponentRef<engine::Renderer> referanceObject;
    engine::ComponentRef<engine::VirtualCamera> cameraVM;

    void OnStart() override;
    engine::Routine RatioCamera();

    // True while the fitting routine runs.
    bool fitting() const { return fitting_; }
    // The lens steps the fitting took: positive widened, negative narrowed.
    int stepsTaken() const { return stepsTaken_; }

private:
    enum class Fit { Widen, Narrow };
    // Whether the reference is in view of the main camera; nullopt once either is gone.
    std::optional<bool> ReferenceInView() const;
    // One step of the lens in the fit's direction; false when the lens can go no further.
    bool StepLens(Fit fit, bool orthographic);

    bool fitting_ = false;
    int stepsTaken_ = 0;
};

}  // namespace game

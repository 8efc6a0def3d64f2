#pragma once
// A virtual camera: a placement and a lens that drive the main camera while this one is the
// highest-priority active virtual camera. The main camera keeps its own projection kind; it takes
// the lens values and the virtual camera's world position and rotation each late frame.

#include "engine/scene/component.h"

namespace engine {

struct Lens {
    float fieldOfView = 60.0f;      // degrees, vertical (perspective cameras)
    float orthographicSize = 5.0f;  // half the view's height (orthographic cameras)
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

class VirtualCamera : public Component {
public:
    Lens lens;
    // The highest wins; among equals, the one enabled last.
    int priority = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

#pragma once
// Draws what the local ad-mediation stand-in has on screen (a full-screen ad, banner and MREC
// views) over the game, and takes the taps meant for them.

#include <glm/vec2.hpp>

#include "app/desktop/sdl_canvas.h"

namespace engine {
class Scene;
}

namespace app {

class AdPainter {
public:
    void Paint(engine::Scene& scene, SdlCanvas& canvas, int width, int height);
    // A press in window pixels (origin top left). True when an ad took it: a full-screen ad takes
    // every press, so the game underneath gets none.
    bool TakePress(engine::Scene& scene, glm::vec2 window, int width, int height);
};

}  // namespace app

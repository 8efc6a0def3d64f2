#pragma once
// Draws the local review service's rating sheet over the game while it is up, and takes the
// presses meant for it: the sheet rises from the bottom edge over a dimmed game, with the game's
// icon, its name, five stars and two answers; either answer closes the sheet (the game learns
// nothing of which). While the sheet is up the game underneath gets no press.

#include <glm/vec2.hpp>

#include "app/desktop/sdl_canvas.h"
#include "app/desktop/shape_brush.h"

namespace engine {
class Scene;
}

namespace app {

class ReviewSheetPainter {
public:
    static void Paint(engine::Scene& scene, SdlCanvas& canvas, int width, int height);
    // A press in window pixels (origin top left); true when the sheet took it.
    static bool TakePress(engine::Scene& scene, glm::vec2 window, int width, int height);

    // Where things are, in window pixels, for a window of this size.
    static Box Sheet(int width, int height);
    static Box NotNowButton(int width, int height);
    static Box SubmitButton(int width, int height);
};

}  // namespace app

#pragma once
// Draws the UI: canvases in sorting order, and within a canvas every shown element in hierarchy
// order (children over their parent), the same order the event system uses for hits.

#include "app/desktop/sdl_canvas.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

class UiPainter {
public:
    void Paint(engine::Scene& scene, SdlCanvas& canvas, int windowHeight);

private:
    void PaintTree(engine::GameObject& object, SdlCanvas& canvas, int windowHeight, float scale);
};

}  // namespace app

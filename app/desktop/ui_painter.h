#pragma once
// Draws the UI: canvases in sorting order, and within a canvas every shown element in hierarchy
// order (children over their parent), the same order the event system uses for hits.
//
// An image's sprite name picks its look: "card", "pill", "rounded", "track", "bar_fill"
// (rounded ends, cut at its fill amount), "circle", "scrim" (a translucent backdrop whose alpha
// also fades everything inside it, as a panel fades in), "wash" (a lighter backdrop),
// "ribbon" (a title banner), "vignette" (a glow along the edges),
// "rect" (flat), "picture" (the finished board the object shows), "wheel" (the fortune wheel
// the object holds, turned), "wheel_pointer" (the marker over the wheel's top), or an icon
// ("icon_star", ...; see IconPainter). A button is drawn bevelled,
// round when its sprite is "circle" or an icon, pressed while the pointer holds it, greyed when
// not interactable. A slider is a rounded bar with its percentage under it. Labels shrink to fit
// their rectangle; light ones get a soft shadow.

#include <glm/vec2.hpp>

#include "app/desktop/icon_painter.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/shape_brush.h"

namespace engine {
class GameObject;
class Scene;
class UiButton;
class UiImage;
class UiSlider;
class UiText;
}  // namespace engine

namespace game {
class PictureWidget;
class WheelWidget;
}

namespace app {

class UiPainter {
public:
    void Paint(engine::Scene& scene, SdlCanvas& canvas, int windowHeight);

private:
    // What a parent passes down: the canvas scale, the faded alpha, and how far a bevelled
    // button's face has moved its contents.
    struct Inherited {
        float scale = 1;
        float alpha = 1;
        float dy = 0;
        bool onButton = false;
    };

    void PaintTree(engine::GameObject& object, Inherited inherited);
    // Returns what the object's children inherit.
    Inherited PaintImage(const engine::UiImage& image, Box box, Inherited inherited);
    Inherited PaintButton(const engine::UiImage& image, const engine::UiButton& button, Box box,
                          Inherited inherited);
    void PaintSlider(const engine::UiSlider& slider, Box box, Inherited inherited);
    void PaintText(const engine::UiText& text, Box box, float textScale, bool dim,
                   Inherited inherited);
    void PaintBar(Box box, float fill, const engine::Color& color, const engine::Color& track);
    // A finished board, small: its beads fused, on a plate.
    void PaintPicture(const game::PictureWidget& picture, Box box, Inherited inherited);
    // The fortune wheel: its sectors at the angle it has turned to, on a rim.
    void PaintWheel(const game::WheelWidget& wheel, Box box, Inherited inherited);
    void PaintWheelPointer(Box box, const engine::Color& color);

    SdlCanvas* canvas_ = nullptr;
    ShapeBrush* brush_ = nullptr;
    IconPainter* icons_ = nullptr;
    int windowHeight_ = 0;
    const engine::UiButton* held_ = nullptr;
};

}  // namespace app

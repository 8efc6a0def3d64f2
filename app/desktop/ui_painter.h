#pragma once
// Draws the UI: canvases in sorting order, and within a canvas every shown element in hierarchy
// order (children over their parent), the same order the event system uses for hits.
//
// An image's sprite name picks its look: "card", "pill", "rounded", "track", "bar_fill"
// (rounded ends, cut at its fill amount), "circle", "scrim" (a translucent backdrop whose alpha
// also fades everything inside it, as a panel fades in), "wash" (a lighter backdrop),
// "ribbon" (a title banner), "vignette" (a glow along the edges),
// "rect" (flat), "bonus_cursor" (the level bonus's needle), "anim_coin_K" and "anim_gift_K"
// (frame K of the coin's turn and the gift's hop), "picture" (the finished board the object
// shows), "level_picture" (a level's own picture on its level-list button, tinted by the image's
// colour), "wheel" (the fortune wheel the object holds, turned), "wheel_pointer" (the marker
// over the wheel's top), "countdown_dial" (the in-game ad countdown's face with the ring of its
// running second, cut at its fill amount), "promo_video" (the video the object's VideoPlayer
// plays, see VideoPainter), or an icon
// ("icon_star", ...; see IconPainter). A button is drawn bevelled,
// round when its sprite is "circle" or an icon, pressed while the pointer holds it, greyed when
// not interactable. A slider is a rounded bar with its percentage under it. Labels shrink to fit
// their rectangle; light ones get a soft shadow.

#include <glm/vec2.hpp>

#include <string>

#include "app/desktop/icon_painter.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/shape_brush.h"
#include "app/desktop/video_painter.h"

namespace engine {
class Material;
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
    void PaintBonusCursor(Box box, const engine::Color& color);
    void PaintShine(const engine::Material& material, Box face, float radius, float alpha);
    void PaintAnimationFrame(const std::string& sprite, Box box, const engine::Color& color);
    void PaintBar(Box box, float fill, const engine::Color& color, const engine::Color& track);
    // A finished board, small: its beads fused, on a plate.
    void PaintPicture(const game::PictureWidget& picture, Box box, Inherited inherited);
    // A level's own picture on its level-list button, tinted by the image's colour.
    void PaintLevelPicture(const game::PictureWidget& picture, Box box, const engine::Color& tint);
    // The fortune wheel: its sectors at the angle it has turned to, on a rim.
    void PaintWheel(const game::WheelWidget& wheel, Box box, Inherited inherited);
    void PaintWheelPointer(Box box, const engine::Color& color);
    void PaintCountdownDial(Box box, float fill, const engine::Color& color);

    SdlCanvas* canvas_ = nullptr;
    ShapeBrush* brush_ = nullptr;
    IconPainter* icons_ = nullptr;
    int windowHeight_ = 0;
    int windowWidth_ = 0;
    const engine::UiButton* held_ = nullptr;
    double now_ = 0;
    VideoPainter video_;
};

}  // namespace app

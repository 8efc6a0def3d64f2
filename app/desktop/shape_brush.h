#pragma once
// Anti-aliased UI shapes made of triangles: each shape is a solid core plus a thin fringe whose
// outer edge fades to clear, so edges look smooth without multisampling. A wide fringe with a
// faint core makes a soft drop shadow. Coordinates are window pixels, origin top left. Where the
// canvas's shape cache is on (a GPU renderer), a rounded rectangle or shadow drawn again comes
// from its kept picture: two triangles instead of about a hundred.

#include <glm/vec2.hpp>

#include <vector>

#include "app/desktop/sdl_canvas.h"

namespace app {

struct Box {
    float x, y, width, height;
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    glm::vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    Box Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    Box Shifted(float dx, float dy) const { return {x + dx, y + dy, width, height}; }
};

class ShapeBrush {
public:
    explicit ShapeBrush(SdlCanvas& canvas) : canvas_(canvas) {}

    // A rounded rectangle shaded from `top` at its upper edge to `bottom` at its lower edge.
    void RoundedRect(const Box& box, float radius, const engine::Color& top,
                     const engine::Color& bottom);
    void RoundedRect(const Box& box, float radius, const engine::Color& color) {
        RoundedRect(box, radius, color, color);
    }
    void Pill(const Box& box, const engine::Color& color) {
        RoundedRect(box, box.height / 2, color);
    }
    void Circle(glm::vec2 centre, float radius, const engine::Color& color) {
        RoundedRect({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius, color);
    }
    // A blurred dark copy of a rounded rectangle, dropped by `drop` pixels. When the shape over
    // it is opaque only its rim is drawn, as the rest will be covered.
    void Shadow(const Box& box, float radius, float blur, float drop, float alpha,
                bool underOpaque = false);
    // A vertical gradient over a rectangle, in horizontal bands of flat colour.
    void VerticalGradient(const Box& box, const engine::Color& top, const engine::Color& bottom);
    // A closed outline seen from `centre` (each point visible from it, as stars and hearts are).
    void Polygon(glm::vec2 centre, const std::vector<glm::vec2>& outline,
                 const engine::Color& color);
    // A stroke with round ends through the points.
    void Stroke(const std::vector<glm::vec2>& points, float width, const engine::Color& color);
    // A ring of the given width, from angle a0 to a1 (radians, clockwise on screen from +x).
    void Arc(glm::vec2 centre, float radius, float width, float a0, float a1,
             const engine::Color& color);
    // Edges of a full-screen rectangle glowing inwards: strongest at the border.
    void EdgeGlow(const Box& box, float depth, const engine::Color& color);

    SdlCanvas& canvas() { return canvas_; }

private:
    // Core and fringe of a closed convex-ish contour with its outward normals; without a core,
    // only the fringe.
    void Feathered(glm::vec2 centre, const std::vector<glm::vec2>& contour,
                   const std::vector<glm::vec2>& normals, float feather, float coreAlpha,
                   const engine::Color& top, const engine::Color& bottom, float y0, float height,
                   bool core = true);
    // The shape itself, as the cache keeps it or when it is not kept. `rows` lets an opaque
    // rectangle on a software renderer fill its inside by rows.
    void PaintRoundedRect(const Box& box, float radius, const engine::Color& top,
                          const engine::Color& bottom, bool rows);
    void PaintShadow(const Box& shadow, float radius, float blur, float alpha, bool hollow);
    // An opaque rounded rectangle: its inside as one flat span a pixel row, its rim as
    // triangles. A fan of triangles costs a software renderer far more than its area.
    void OpaqueRoundedRect(const Box& box, float radius, const engine::Color& top,
                           const engine::Color& bottom, const std::vector<glm::vec2>& contour,
                           const std::vector<glm::vec2>& normals);

    SdlCanvas& canvas_;
    std::vector<CanvasVertex> scratch_;
};

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t);
engine::Color Lighter(const engine::Color& color, float amount);
engine::Color Darker(const engine::Color& color, float amount);

}  // namespace app

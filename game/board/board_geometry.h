#pragma once
// Where things sit on a width x height pegboard. The board lies in the x-z plane, y up; the pin
// of column c and image row y (0 = bottom) stands at x = 0.25 c - 0.25 (w div 2),
// z = 0.25 y - h / 10. Everything placed relative to the board (pins, the route, the plate)
// takes its spacing and offsets from here.

#include <glm/vec3.hpp>

#include "game/board/level_image.h"

namespace game {

class BoardGeometry {
public:
    static constexpr float kPinSpacing = 0.25f;

    BoardGeometry(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // The centre of the pin on `cell`, at height y.
    glm::vec3 PinCentre(PixelCell cell, float y) const;
    // The middle of the pin area (halfway between the outermost pin centres), at height y.
    glm::vec3 PinAreaCentre(float y) const;
    // The plate under the pins: every pin's cell (a spacing square around its centre) and a rim
    // of half a spacing on every side, as x and z lengths (y = 0).
    glm::vec3 PlateExtent() const;

private:
    // How far the board is shifted so that its middle column sits at x = 0.
    float OffsetX() const;
    // How far the board is shifted toward the camera along z.
    float OffsetZ() const;

    int width_;
    int height_;
};

}  // namespace game

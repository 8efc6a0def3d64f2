/*
 * Converts pin cells and the board's size into positions and a plate size, with pin centres and
 * the area's centre shifted by the same offsets.
 */
#include "game/board/board_geometry.h"

namespace game {

glm::vec3 BoardGeometry::PinCentre(PixelCell cell, float y) const {
    const float x = kPinSpacing * static_cast<float>(cell.column) - OffsetX();
    const float z = kPinSpacing * static_cast<float>(cell.row) - OffsetZ();
    return glm::vec3(x, y, z);
}

glm::vec3 BoardGeometry::PinAreaCentre(float y) const {
    return glm::vec3(kPinSpacing * static_cast<float>(width_ - 1) / 2.0f - OffsetX(), y,
                     kPinSpacing * static_cast<float>(height_ - 1) / 2.0f - OffsetZ());
}

glm::vec3 BoardGeometry::PlateExtent() const {
    return glm::vec3(kPinSpacing * static_cast<float>(width_) + kPinSpacing, 0.0f,
                     kPinSpacing * static_cast<float>(height_) + kPinSpacing);
}

// The integer division drops the half of an odd width: widths 4 and 5 both shift by two spacings,
// which puts column 2 at x = 0.
float BoardGeometry::OffsetX() const { return kPinSpacing * static_cast<float>(width_ / 2); }

float BoardGeometry::OffsetZ() const { return static_cast<float>(height_) / 10.0f; }

}  // namespace game

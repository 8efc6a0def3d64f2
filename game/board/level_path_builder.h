#pragma once
// The dispenser's route over a board, as path nodes through the pin centres.
//
// Pins are laid in serpentine order: the walk starts at the top image row and goes down; counting
// the walked rows from the top, even rows run left to right and odd rows right to left. Pin k of
// a w x h board sits where BoardGeometry puts it (x = 0.25 c - 0.25 (w div 2), z = 0.25 y - h / 10,
// with y the image row counted from the bottom). Neighbouring pins in that order are always one
// pin spacing (0.25) apart.
//
// The dispenser travels its route from percent 1.0 toward 0.0, so the node list (in increasing
// percent) runs backwards: from the last pin down to pin 0, and on to a lead-in point one pin
// spacing to the left of pin 0 at the percent-1.0 end. A fresh board's dispenser waits on the lead-in,
// clear of every pin, so its first step is the one that reaches pin 0.

#include <glm/vec3.hpp>
#include <vector>

#include "game/board/board_geometry.h"
#include "game/board/level_image.h"

namespace game {

class LevelPathBuilder {
public:
    static constexpr float kPinSpacing = BoardGeometry::kPinSpacing;
    static constexpr float kPinHeight = 0.025f;

    explicit LevelPathBuilder(float nodeHeight = kPinHeight) : nodeHeight_(nodeHeight) {}

    // The route's nodes in increasing percent: from the last pin to pin 0, then the lead-in.
    std::vector<glm::vec3> Nodes(int width, int height) const;
    std::vector<glm::vec3> Nodes(const LevelImage& image) const {
        return Nodes(image.width, image.height);
    }

    // The pin centres in pin order, at the node height.
    std::vector<glm::vec3> PinCentres(int width, int height) const;

    // Where a fresh board's dispenser waits: one pin spacing before pin 0, continuing pin 0's
    // row (which runs left to right) backwards.
    glm::vec3 LeadIn(int width, int height) const;

    // The board cell of pin index `pin` on a width x height board.
    static PixelCell CellOfPin(int pin, int width, int height);
    // The centre of the pin on `cell`, at height y.
    static glm::vec3 PinCentre(PixelCell cell, int width, int height, float y = kPinHeight);

private:
    float nodeHeight_;
};

}  // namespace game

/*
 * Turns a board size into a serpentine list of pin centres and reverses it into path nodes.
 * CellOfPin fixes the order and BoardGeometry the positions; the lead-in is appended after the
 * reversal, so it follows pin 0.
 */
#include "game/board/level_path_builder.h"

#include <algorithm>

namespace game {

std::vector<glm::vec3> LevelPathBuilder::Nodes(int width, int height) const {
    std::vector<glm::vec3> nodes = PinCentres(width, height);
    // A board without pins must stop here, since LeadIn would make CellOfPin divide by a zero
    // width.
    if (nodes.empty()) return nodes;
    std::reverse(nodes.begin(), nodes.end());
    nodes.push_back(LeadIn(width, height));
    return nodes;
}

glm::vec3 LevelPathBuilder::LeadIn(int width, int height) const {
    glm::vec3 pin0 = PinCentre(CellOfPin(0, width, height), width, height, nodeHeight_);
    return pin0 - glm::vec3(kPinSpacing, 0, 0);
}

std::vector<glm::vec3> LevelPathBuilder::PinCentres(int width, int height) const {
    std::vector<glm::vec3> centres;
    if (width < 1 || height < 1) return centres;
    const int pins = width * height;
    centres.reserve(pins);
    for (int pin = 0; pin < pins; ++pin)
        centres.push_back(PinCentre(CellOfPin(pin, width, height), width, height, nodeHeight_));
    return centres;
}

// Needs width >= 1. On a 4 x 3 board pin 5 has walkedRow 1 and step 1; that row runs right to
// left, giving column 4 - 1 - 1 = 2 and row 3 - 1 - 1 = 1.
PixelCell LevelPathBuilder::CellOfPin(int pin, int width, int height) {
    const int walkedRow = pin / width;
    const int step = pin % width;
    const bool leftToRight = walkedRow % 2 == 0;
    return PixelCell{leftToRight ? step : width - 1 - step, height - 1 - walkedRow};
}

glm::vec3 LevelPathBuilder::PinCentre(PixelCell cell, int width, int height, float y) {
    return BoardGeometry(width, height).PinCentre(cell, y);
}

}  // namespace game

#pragma once
// The picture a passed level leaves: the colour of the bead on each pin of the board, taken from
// the beads themselves when the level is passed, so the level-complete panel can show the
// finished board small (wrong beads and all). Cells are in image order, the top row first; a
// pin without a bead is left empty.

#include <optional>
#include <vector>

#include "engine/present/color.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

class FinishedPicture : public engine::Component {
public:
    struct Cell {
        bool laid = false;
        engine::Color colour;
    };

    int width() const { return width_; }
    int height() const { return height_; }
    // The cell of column c and image row y counted from the top (0 = the top row).
    const Cell& At(int column, int rowFromTop) const;
    bool empty() const { return cells_.empty(); }

    // Reads the beads standing under beadRoot on a width x height board.
    void Capture(int width, int height, const engine::GameObject* beadRoot);
    // A picture of width x height cells, the top row first (missing cells are empty).
    void Set(int width, int height, std::vector<Cell> cells);
    void Clear();

private:
    // The board cell under a world point, when it lies on the board.
    static std::optional<int> CellIndexAt(float x, float z, int width, int height);

    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace game

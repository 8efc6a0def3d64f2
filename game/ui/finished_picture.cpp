/*
 * Snapshots the board as a row-major grid of colours. Capture maps each active bead's world
 * position to an index through CellIndexAt, fills a local list and hands it to Set, which stores
 * size and cells together so that At can trust width_ and height_ as its bounds.
 */
#include "game/ui/finished_picture.h"

#include <cmath>
#include <utility>

#include "engine/present/renderer.h"
#include "engine/scene/game_object.h"
#include "game/board/board_geometry.h"
#include "game/shared/renderer_extensions.h"

namespace game {

const FinishedPicture::Cell& FinishedPicture::At(int column, int rowFromTop) const {
    // Shared empty cell, so a position off the picture still yields a valid reference.
    static const Cell kNone{};
    if (column < 0 || column >= width_ || rowFromTop < 0 || rowFromTop >= height_) return kNone;
    return cells_[static_cast<std::size_t>(rowFromTop * width_ + column)];
}

void FinishedPicture::Clear() {
    width_ = height_ = 0;
    cells_.clear();
}

void FinishedPicture::Set(int width, int height, std::vector<Cell> cells) {
    Clear();
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
    cells_ = std::move(cells);
    // Makes the list match the size, which At's indexing relies on: short lists gain empty cells,
    // long ones lose their tail.
    cells_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void FinishedPicture::Capture(int width, int height, const engine::GameObject* beadRoot) {
    if (width < 1 || height < 1) {
        Clear();
        return;
    }
    std::vector<Cell> cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Without a root the picture keeps its size, with every cell unlaid. If two beads share a pin,
    // the later child wins.
    if (beadRoot)
        for (const engine::GameObject* bead : beadRoot->children()) {
            if (!bead->activeSelf()) continue;
            const glm::vec3 at = bead->transform().position();
            if (std::optional<int> index = CellIndexAt(at.x, at.z, width, height))
                cells[static_cast<std::size_t>(*index)] = Cell{true, RendererExtensions::MaterialColour(*bead)};
        }
    Set(width, height, std::move(cells));
}

std::optional<int> FinishedPicture::CellIndexAt(float x, float z, int width, int height) {
    const BoardGeometry board(width, height);
    const glm::vec3 first = board.PinCentre({0, 0}, 0);
    const float spacing = BoardGeometry::kPinSpacing;
    const long column = std::lround((x - first.x) / spacing);
    const long row = std::lround((z - first.z) / spacing);  // 0 = the bottom row
    if (column < 0 || column >= width || row < 0 || row >= height) return std::nullopt;
    // Only a bead standing on its pin counts, not one passing over the board.
    if (std::abs(x - (first.x + spacing * static_cast<float>(column))) > spacing / 4 ||
        std::abs(z - (first.z + spacing * static_cast<float>(row))) > spacing / 4)
        return std::nullopt;
    // World rows count upward, image rows downward. On a 3 x 2 board, column 1 of the bottom row
    // gives rowFromTop 1 and index 4.
    const int rowFromTop = height - 1 - static_cast<int>(row);
    return rowFromTop * width + static_cast<int>(column);
}

}  // namespace game

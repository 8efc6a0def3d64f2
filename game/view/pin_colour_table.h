#pragma once
// The board's pin colours by the cell a pin stands in (half a pin spacing a side, so a bead
// resting on its pin finds it), for the look-ups of one frame's picture. The pins of a board
// fill a rectangle, so the cells are a dense grid over the pins' extent, its memory kept from
// one frame to the next: a 128 x 128 board costs no allocation and no hashing per pin each
// frame. Pins scattered over a much larger extent go to a hash map instead.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <glm/vec3.hpp>
#include <unordered_map>
#include <vector>

#include "engine/present/color.h"
#include "game/view/world_picture.h"

namespace game {

class PinColourTable {
public:
    // Forgets the last pins and takes these; where two pins share a cell, the first is kept.
    void Fill(const std::vector<WorldPicture::Pin>& pins);
    // The colour of the pin whose cell holds `position`; null when none does.
    const engine::Color* Find(const glm::vec3& position) const;
    // The place, among the pins filled, of the pin whose cell holds `position`.
    std::optional<std::size_t> PinAt(const glm::vec3& position) const;

private:
    struct Cell {
        std::int64_t x, z;
    };
    static Cell CellOf(const glm::vec3& position);
    static std::int64_t Packed(const Cell& cell) { return (cell.x << 32) ^ (cell.z & 0xffffffff); }

    std::vector<Cell> cells_;  // of the pins filled, in their order
    std::vector<engine::Color> colours_;  // of the pins filled, in their order
    // Dense: one entry per cell of the extent, the first pin's place there plus one (0: none).
    std::vector<std::uint32_t> grid_;
    Cell lo_{0, 0};
    std::int64_t columns_ = 0, rows_ = 0;
    // Sparse.
    std::unordered_map<std::int64_t, std::uint32_t> scattered_;
    bool dense_ = true;
};

}  // namespace game

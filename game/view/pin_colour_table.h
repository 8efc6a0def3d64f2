#pragma once
// The board's pin colours by the cell a pin stands in, for the many look-ups of one frame's
// picture: an open-addressed table whose memory is kept from one frame to the next, so that a
// 128 x 128 board costs no allocation per pin each frame. Emptying it is one counter step.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/present/color.h"

namespace game {

class PinColourTable {
public:
    using Cell = std::int64_t;

    // Empties the table, with room for `pins` entries.
    void Reset(std::size_t pins);
    // The first colour added for a cell is kept.
    void Add(Cell cell, const engine::Color& colour);
    // Null when no pin stands in the cell.
    const engine::Color* Find(Cell cell) const;
    std::size_t size() const { return size_; }

private:
    struct Slot {
        Cell cell = 0;
        engine::Color colour;
        std::uint32_t round = 0;  // in use when it is the table's current round
    };

    std::size_t SlotOf(Cell cell) const;
    void Grow();

    std::vector<Slot> slots_;
    std::uint32_t round_ = 1;
    std::size_t size_ = 0;
};

}  // namespace game

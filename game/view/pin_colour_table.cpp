/*
 * Finds a pin from a position by rounding both to the same half-spacing cell. Fill works out the
 * cells and their extent, chooses the grid or the hash map, and stores places counted from one;
 * PinAt reads whichever form Fill chose, and Find turns the place into a colour. Pointers from
 * Find lead into colours_, so they last only until the next Fill.
 */
#include "game/view/pin_colour_table.h"

#include <algorithm>

#include "game/board/board_geometry.h"

namespace game {

namespace {
// A grid this many times larger than the pins (plus a little) is too sparse to be worth it.
constexpr std::int64_t kMostCellsPerPin = 4;
// The flat allowance keeps small sets dense: 10 pins may span 4 * 10 + 1024 = 1064 cells.
constexpr std::int64_t kFewCells = 1024;
}  // namespace

PinColourTable::Cell PinColourTable::CellOf(const glm::vec3& position) {
    constexpr float spacing = BoardGeometry::kPinSpacing;
    // Rounded half away from zero, inline (two library roundings a pin and a bead each frame
    // cost more than the rest of the look-up).
    auto step = [](float v) {
        const float scaled = v / spacing * 2;
        // The cast drops the fraction, so half is added away from zero first: 2.6 becomes 3.1 and
        // gives 3, -2.6 gives -3.
        return std::int64_t(scaled + (scaled < 0 ? -0.5f : 0.5f));
    };
    return {step(position.x), step(position.z)};
}

void PinColourTable::Fill(const std::vector<WorldPicture::Pin>& pins) {
    cells_.clear();
    colours_.clear();
    scattered_.clear();
    grid_.clear();
    columns_ = rows_ = 0;
    dense_ = true;
    if (pins.empty()) return;
    // The extent starts from a real pin; starting from zero would stretch it to the origin.
    Cell lo = CellOf(pins.front().position), hi = lo;
    for (const auto& pin : pins) {
        const Cell cell = cells_.emplace_back(CellOf(pin.position));
        lo = {std::min(lo.x, cell.x), std::min(lo.z, cell.z)};
        hi = {std::max(hi.x, cell.x), std::max(hi.z, cell.z)};
    }
    const auto count = static_cast<std::int64_t>(pins.size());
    const std::int64_t columns = hi.x - lo.x + 1, rows = hi.z - lo.z + 1;
    // Each side is tested before the product, so a far-off pin ends the test before the
    // multiplication could overflow.
    dense_ = columns <= kMostCellsPerPin * count + kFewCells &&
             rows <= kMostCellsPerPin * count + kFewCells &&
             columns * rows <= kMostCellsPerPin * count + kFewCells;
    colours_.reserve(pins.size());
    if (dense_) {
        lo_ = lo;
        columns_ = columns;
        rows_ = rows;
        grid_.assign(static_cast<std::size_t>(columns * rows), 0);
    }
    for (std::size_t i = 0; i < pins.size(); ++i) {
        const Cell& cell = cells_[i];
        // A new map entry starts at 0, as a fresh grid cell does, so the test for a free place
        // below serves both forms.
        std::uint32_t& place =
            dense_ ? grid_[static_cast<std::size_t>((cell.z - lo_.z) * columns_ + cell.x - lo_.x)]
                   : scattered_[Packed(cell)];
        colours_.push_back(pins[i].colour);
        if (place == 0) place = static_cast<std::uint32_t>(i + 1);
    }
}

std::optional<std::size_t> PinColourTable::PinAt(const glm::vec3& position) const {
    const Cell cell = CellOf(position);
    std::uint32_t place = 0;
    if (dense_) {
        const std::int64_t x = cell.x - lo_.x, z = cell.z - lo_.z;
        // Checked per axis, since x == columns_ would otherwise read the first cell of the next
        // row.
        if (x < 0 || z < 0 || x >= columns_ || z >= rows_) return std::nullopt;
        place = grid_[static_cast<std::size_t>(z * columns_ + x)];
    } else if (auto found = scattered_.find(Packed(cell)); found != scattered_.end()) {
        place = found->second;
    }
    if (place == 0) return std::nullopt;
    return place - 1;
}

const engine::Color* PinColourTable::Find(const glm::vec3& position) const {
    const std::optional<std::size_t> pin = PinAt(position);
    return pin ? &colours_[*pin] : nullptr;
}

}  // namespace game

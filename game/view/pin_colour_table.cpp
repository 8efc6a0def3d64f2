#include "game/view/pin_colour_table.h"

#include <algorithm>
#include <bit>

namespace game {

namespace {
constexpr std::size_t kFewestSlots = 16;

// Room for twice the entries keeps the probe runs short.
std::size_t SlotsFor(std::size_t entries) {
    return std::bit_ceil(std::max(kFewestSlots, 2 * entries));
}
}  // namespace

void PinColourTable::Reset(std::size_t pins) {
    size_ = 0;
    if (slots_.size() < SlotsFor(pins)) {
        slots_.assign(SlotsFor(pins), Slot{});
        round_ = 1;
        return;
    }
    if (++round_ == 0) {
        // Four billion frames later the rounds wrap: forget the old marks.
        for (Slot& slot : slots_) slot.round = 0;
        round_ = 1;
    }
}

std::size_t PinColourTable::SlotOf(Cell cell) const {
    // Mixes the cell's two packed coordinates over the whole word.
    auto key = static_cast<std::uint64_t>(cell);
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key) & (slots_.size() - 1);
}

void PinColourTable::Add(Cell cell, const engine::Color& colour) {
    if (slots_.size() < SlotsFor(size_ + 1)) Grow();
    for (std::size_t at = SlotOf(cell);; at = (at + 1) & (slots_.size() - 1)) {
        Slot& slot = slots_[at];
        if (slot.round != round_) {
            slot = Slot{cell, colour, round_};
            ++size_;
            return;
        }
        if (slot.cell == cell) return;
    }
}

const engine::Color* PinColourTable::Find(Cell cell) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t at = SlotOf(cell);; at = (at + 1) & (slots_.size() - 1)) {
        const Slot& slot = slots_[at];
        if (slot.round != round_) return nullptr;
        if (slot.cell == cell) return &slot.colour;
    }
}

void PinColourTable::Grow() {
    std::vector<Slot> old(SlotsFor(size_ + 1));
    old.swap(slots_);
    const std::uint32_t oldRound = round_;
    round_ = 1;
    size_ = 0;
    for (const Slot& slot : old)
        if (slot.round == oldRound) Add(slot.cell, slot.colour);
}

}  // namespace game

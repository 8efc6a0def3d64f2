#pragma once
// Names of the object pools. A pool is addressed by its value's name as text: Pools::Pin is the
// pool "Pin". BackPin holds the pegboard pins; the others are the bead shapes sold in the store.

#include <cstdint>

#include "game/shared/enum_names.h"

namespace game {

enum class Pools : std::int32_t {
    BackPin = 0,
    BoxPin = 1,
    ConePin = 2,
    DiamondPin = 3,
    HearthPin = 4,
    Pin = 5,
    StarPin = 6
};

template <>
struct EnumNames<Pools> {
    static constexpr std::string_view names[] = {"BackPin",   "BoxPin", "ConePin", "DiamondPin",
                                                 "HearthPin", "Pin",    "StarPin"};
};

}  // namespace game

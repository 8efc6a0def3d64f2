#pragma once

#include <cstdint>

#include "game/shared/enum_names.h"

namespace game {

// Currency slots; the stored economy array is indexed by these values.
enum class CoinTypes : std::int32_t { Gold = 0, Diamond = 1, Star = 2, Ticket = 3 };

template <>
struct EnumNames<CoinTypes> {
    static constexpr std::string_view names[] = {"Gold", "Diamond", "Star", "Ticket"};
};

}  // namespace game

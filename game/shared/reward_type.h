/*
 * Defines the reward kinds with their names in value order, so index 3 gives "Health".
 */
#pragma once

#include <cstdint>

#include "game/shared/enum_names.h"

namespace game {

enum class RewardType : std::int32_t { Ticket = 0, Star = 1, Item = 2, Health = 3 };

template <>
struct EnumNames<RewardType> {
    static constexpr std::string_view names[] = {"Ticket", "Star", "Item", "Health"};
};

}  // namespace game

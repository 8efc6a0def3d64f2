/*
 * Groups four value sets in one struct and gives each an EnumNames specialisation, which is what
 * ToString, ParseEnum and IsDefined work from. Names are found by position, so a new enumerator
 * needs its name at the same index in the matching array.
 */
#pragma once
// Value sets shared across the game. Values are fixed: some are stored or compared as integers,
// and their names are written to the log and to stored records.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/enum_names.h"

namespace game {

struct Enums {
    enum class LevelState : std::int32_t {
        start = 0,
        fail = 1,
        pass = 2,
        pause = 3,
        restart = 4,
        stageend = 5
    };
    enum class AdResult : std::int32_t { success = 0, failed = 1 };
    enum class AdAction : std::int32_t {
        clicked = 0,
        show = 1,
        failed_show = 2,
        reward_received = 3,
        closed = 4
    };
    enum class AdType : std::int32_t {
        banner = 0,
        interstatial = 1,
        rewardedVideo = 2,
        mrec = 3,
        audioInter = 4,
        audioRewarded = 5
    };
};

template <>
struct EnumNames<Enums::LevelState> {
    // ToString of pass reads index 2 and gives "pass"; a value of 6 is past the end and comes out
    // as "6".
    static constexpr std::string_view names[] = {"start", "fail",    "pass",
                                                 "pause", "restart", "stageend"};
};
template <>
struct EnumNames<Enums::AdResult> {
    static constexpr std::string_view names[] = {"success", "failed"};
};
template <>
struct EnumNames<Enums::AdAction> {
    static constexpr std::string_view names[] = {"clicked", "show", "failed_show",
                                                 "reward_received", "closed"};
};
template <>
struct EnumNames<Enums::AdType> {
    // ParseEnum compares letter for letter, so "interstatial" must keep this exact spelling to be
    // read back as value 1.
    static constexpr std::string_view names[] = {"banner", "interstatial", "rewardedVideo",
                                                 "mrec",   "audioInter",   "audioRewarded"};
};

}  // namespace game

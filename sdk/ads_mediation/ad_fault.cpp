/*
 * Converts faults to names and back through one table, so both directions agree; a new fault needs
 * a row and a larger array size.
 */
#include "sdk/ads_mediation/ad_fault.h"

#include <array>
#include <utility>

namespace sdk {

namespace {
constexpr std::array<std::pair<AdFault, std::string_view>, 4> kNames{{
    {AdFault::none, "none"},
    {AdFault::never, "never"},
    {AdFault::twice, "twice"},
    {AdFault::late, "late"},
}};
}  // namespace

std::string AdFaultName(AdFault fault) {
    for (const auto& [value, name] : kNames)
        if (value == fault) return std::string(name);
    return "none";
}

std::optional<AdFault> AdFaultFromName(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    // The match is exact and case-sensitive: "Late" gives nullopt.
    return std::nullopt;
}

}  // namespace sdk

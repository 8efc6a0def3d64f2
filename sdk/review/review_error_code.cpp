/*
 * Translates review error codes to and from their names through one table, so the two directions
 * agree.
 */
#include "sdk/review/review_error_code.h"

#include <array>
#include <utility>

namespace sdk {

namespace {

// A new code needs an entry here and a larger array size; without one it reads as Unknown and
// cannot be parsed.
constexpr std::array<std::pair<ReviewErrorCode, const char*>, 6> kNames{{
    {ReviewErrorCode::NoError, "NoError"},
    {ReviewErrorCode::ServiceUnavailable, "ServiceUnavailable"},
    {ReviewErrorCode::InvalidRequest, "InvalidRequest"},
    {ReviewErrorCode::NetworkError, "NetworkError"},
    {ReviewErrorCode::RequestRefused, "RequestRefused"},
    {ReviewErrorCode::InternalError, "InternalError"},
}};

}  // namespace

const char* ReviewErrorName(ReviewErrorCode code) {
    for (const auto& [known, name] : kNames)
        if (known == code) return name;
    return "Unknown";
}

// Matches exact case: NetworkError is found, networkerror gives nullopt.
std::optional<ReviewErrorCode> ParseReviewErrorCode(const std::string& name) {
    for (const auto& [code, known] : kNames)
        if (name == known) return code;
    return std::nullopt;
}

std::string ReviewErrorNames() {
    std::string names;
    for (const auto& [code, name] : kNames) {
        // Left out of the list, although ParseReviewErrorCode accepts it.
        if (code == ReviewErrorCode::NoError) continue;
        if (!names.empty()) names.append(", ");
        names.append(name);
    }
    return names;
}

}  // namespace sdk

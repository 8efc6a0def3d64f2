/*
 * Converts the owned ids between a vector and comma-joined text. Parse cuts one piece at each
 * comma and keeps those DecimalInt accepts; Join writes a list back in the same order.
 */
#include "game/economy/store/owned_items.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/log/log.h"

namespace game {

namespace {

std::optional<int> DecimalInt(std::string_view piece) {
    int value = 0;
    const char* end = piece.data() + piece.size();
    auto [stop, error] = std::from_chars(piece.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 but leaves stop
    // short of end and is refused.
    if (piece.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::vector<int> OwnedItems::Parse(const std::string& stored) {
    std::vector<int> ids;
    std::string_view rest = stored;
    while (true) {
        std::size_t comma = rest.find(',');
        // Without a comma this takes all that is left, so the last piece is handled before the
        // loop ends.
        std::string_view piece = rest.substr(0, comma);
        if (std::optional<int> id = DecimalInt(piece))
            ids.push_back(*id);
        else
            engine::Log::Error("OwnedItems: the piece \"" + std::string(piece) +
                               "\" is not a decimal integer in the int range; skipped");
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

std::string OwnedItems::Join(const std::vector<int>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(ids[i]);
    }
    return text;
}

}  // namespace game

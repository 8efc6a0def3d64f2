/*
 * Converts between the stored comma-separated text and a vector of level indices. Parse cuts the
 * text at the commas and lets ParseIndex judge each piece, so a bad entry costs just itself; Join
 * writes a form that Parse reads back unchanged.
 */
#include "game/ui/levels/level_index_list.h"

#include <charconv>

#include "engine/log/log.h"

namespace game {

namespace {

// The whole piece must be used up: "12" passes, while "12a" and " 3" fail, as from_chars skips no
// spaces. A minus sign is accepted.
bool ParseIndex(std::string_view piece, int& out) {
    if (piece.empty()) return false;
    const char* end = piece.data() + piece.size();
    auto [stop, error] = std::from_chars(piece.data(), end, out);
    return error == std::errc() && stop == end;
}

}  // namespace

std::vector<int> LevelIndexList::Parse(std::string_view text, std::string_view key) {
    std::vector<int> indices;
    if (text.empty()) return indices;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                : comma - start);
        int index = 0;
        if (ParseIndex(piece, index))
            indices.push_back(index);
        else
            engine::Log::Error(std::string(key) + ": skipped \"" + std::string(piece) +
                               "\", not a level index");
        // Tested after the piece is handled, so the last entry counts; a trailing comma, as in
        // "4,", leaves an empty piece that is logged.
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return indices;
}

std::string LevelIndexList::Join(const std::vector<int>& indices) {
    std::string text;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(indices[i]);
    }
    return text;
}

}  // namespace game

#pragma once
// Numbers in debug lines and stored records: the shortest text that reads back as the same
// number ("1", "0.25", "5").

#include <charconv>
#include <string>

namespace game {

template <typename Number>
std::string NumberText(Number value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace game

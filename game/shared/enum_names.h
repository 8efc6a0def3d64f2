#pragma once
// Name <-> value conversion for the game's value sets whose values run 0, 1, 2, ...
// Each set lists its names in value order in a specialisation of EnumNames.

#include <optional>
#include <string>
#include <string_view>

namespace game {

template <class E>
struct EnumNames;

// The value's name, or its number as text when it is outside the set.
template <class E>
std::string ToString(E value) {
    auto index = static_cast<long long>(value);
    constexpr auto count = std::size(EnumNames<E>::names);
    if (index >= 0 && index < static_cast<long long>(count))
        return std::string(EnumNames<E>::names[index]);
    return std::to_string(index);
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    constexpr auto count = std::size(EnumNames<E>::names);
    for (std::size_t i = 0; i < count; ++i)
        if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <class E>
bool IsDefined(E value) {
    auto index = static_cast<long long>(value);
    return index >= 0 && index < static_cast<long long>(std::size(EnumNames<E>::names));
}

}  // namespace game

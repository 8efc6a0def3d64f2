#pragma once
// Compact JSON text for stored records. ordered_json keeps members in the order they were added,
// so a record written member by member comes out in declaration order.
//
// Nothing here throws. Stored texts and downloaded files are outside input: ParseJson turns every
// malformed or out-of-range document (1e400, a truncated text) into an error value, and integers
// are read with JsonToInt, which refuses what does not fit an int instead of wrapping it. A caller
// treats an error as "unreadable", writes an error line and takes its default.
//
// Every JSON text the game reads goes through ParseJson: it refuses a document nested deeper than
// kMaxJsonDepth before building past that level (copying or writing out a document recurses once
// per level, so a text of 100,000 brackets would otherwise overflow the stack), and it reads an
// object in time linear in its members.

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

using Json = nlohmann::ordered_json;

struct JsonParseResult {
    std::optional<Json> value;
    std::string error;  // empty when value holds the parsed document

    explicit operator bool() const { return value.has_value(); }
};

// Compact text with no spaces. Doubles keep their decimal point (1.0 stays "1.0"); invalid UTF-8
// in strings is replaced by U+FFFD instead of failing.
std::string ToJsonText(const Json& json);

// Far deeper than anything the game stores or is sent, far shallower than what a stack can take.
inline constexpr int kMaxJsonDepth = 64;

JsonParseResult ParseJson(std::string_view text);

// The value when `json` is an integer inside the int range; empty for anything else (a float, a
// text, 2147483648).
std::optional<int> JsonToInt(const Json& json);

// The value as T when it has T's JSON type (and, for int, fits); empty otherwise.
template <typename T>
std::optional<T> JsonTo(const Json& json) {
    if constexpr (std::is_same_v<T, int>) {
        return JsonToInt(json);
    } else {
        try {
            return json.template get<T>();
        } catch (const Json::exception&) {
            return std::nullopt;
        }
    }
}

// {0: a, 1: b} <-> {"0": a, "1": b}
template <typename T>
Json IntKeyedToJson(const std::map<int, T>& map) {
    Json object = Json::object();
    // The map's keys are unique already: append them straight to the member list, since the
    // ordered object's own insert looks for the key first and would make this quadratic.
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(map.size());
    for (const auto& [key, value] : map)
        static_cast<Json::object_t::Container&>(members).emplace_back(std::to_string(key), value);
    return object;
}

// Empty when `json` is not an object, a key is not an integer in plain decimal form, or a value
// does not convert to T.
template <typename T>
std::optional<std::map<int, T>> IntKeyedFromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    std::map<int, T> map;
    for (const auto& [text, value] : json.items()) {
        int key = 0;
        auto parsed = std::from_chars(text.data(), text.data() + text.size(), key);
        // Only the form IntKeyedToJson writes, so "1" and "01" cannot both claim key 1.
        if (parsed.ec != std::errc() || std::to_string(key) != text) return std::nullopt;
        std::optional<T> converted = JsonTo<T>(value);
        if (!converted) return std::nullopt;
        map.insert_or_assign(key, std::move(*converted));
    }
    return map;
}

}  // namespace engine

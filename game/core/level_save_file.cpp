/*
 * Turns the progress record into JSON text and back. Reading starts from a default record and
 * overwrites the members the text contains; one unreadable member refuses the whole text, so no
 * half-read record gets out. Only kinds and integer limits are checked here, while whether the
 * values suit a board is left to the level state manager.
 */
#include "game/core/level_save_file.h"

#include <cstdint>
#include <limits>

#include "engine/storage/json.h"

namespace game {

namespace {

using engine::Json;

// Null is a valid value meaning no wrong beads. For anything else, an empty result from the
// conversion means failure.
bool ReadWrongItems(const Json& value, std::optional<std::map<int, std::string>>& out) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    out = engine::IntKeyedFromJson<std::string>(value);
    return out.has_value();
}

// Integers outside the int range count as unreadable rather than wrapping.
bool ReadInt(const Json& value, int& out) {
    // Unsigned values are tested first because a huge one read as a signed 64-bit number could
    // turn negative and pass the range check. 2147483647 is accepted, 3000000000 is refused, and a
    // fraction such as 7.5 fails the integer test below.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(number);
        return true;
    }
    if (!value.is_number_integer()) return false;
    auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(number);
    return true;
}

bool ReadLevelName(const Json& value, std::optional<std::string>& out) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

}  // namespace

std::string LevelSaveFile::ToJsonText() const {
    Json json = Json::object();
    json["levelID"] = levelID;
    // An empty optional is written as null, which the reader turns back into an empty optional, so
    // the member is present in every written record.
    json["wrongItems"] = wrongItems ? engine::IntKeyedToJson(*wrongItems) : Json(nullptr);
    json["followerPercent"] = followerPercent;
    json["itemCount"] = itemCount;
    json["levelName"] = levelName ? Json(*levelName) : Json(nullptr);
    return engine::ToJsonText(json);
}

std::optional<LevelSaveFile> LevelSaveFile::FromJsonText(std::string_view text) {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed || !parsed.value->is_object()) return std::nullopt;
    const Json& json = *parsed.value;
    LevelSaveFile record;
    if (json.contains("levelID") && !ReadInt(json["levelID"], record.levelID)) return std::nullopt;
    if (json.contains("wrongItems") && !ReadWrongItems(json["wrongItems"], record.wrongItems))
        return std::nullopt;
    if (json.contains("followerPercent")) {
        // Whole numbers pass too, so a stored 1 reads as 1.0.
        if (!json["followerPercent"].is_number()) return std::nullopt;
        record.followerPercent = json["followerPercent"].get<double>();
    }
    if (json.contains("itemCount") && !ReadInt(json["itemCount"], record.itemCount))
        return std::nullopt;
    if (json.contains("levelName") && !ReadLevelName(json["levelName"], record.levelName))
        return std::nullopt;
    return record;
}

}  // namespace game

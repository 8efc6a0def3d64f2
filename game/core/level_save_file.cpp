/*
 * Turns the in-progress record into JSON text and back. Reading is all or nothing: members go one
 * by one into a fresh record, and the first of the wrong kind discards it whole, so callers never
 * get a half-read one.
 */
#include "game/core/level_save_file.h"

#include "engine/storage/json.h"
#include "game/board/level_catalogue_file.h"

namespace game {

namespace {

using engine::Json;

// The record of the largest board the catalogue takes, every bead wrong, is about 4 KB; a text
// far beyond that is no record of ours and is refused before it is read.
constexpr std::size_t kMaxRecordBytes = 64 * 1024;
// An entry such as "123":"FF0000", takes 15 bytes. The build stops once the side passes 22 (22 x
// 22 x 16 = 7744, below 8192), so a larger board also needs a larger limit.
static_assert(LevelCatalogueFile::kMaxSide * LevelCatalogueFile::kMaxSide * 16 <
              kMaxRecordBytes / 8);

bool ReadWrongItems(const Json& value, std::optional<std::map<int, std::string>>& out) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    // A failed conversion leaves out empty just as null does; only the return value tells them
    // apart.
    out = engine::IntKeyedFromJson<std::string>(value);
    return out.has_value();
}

bool ReadInt(const Json& value, int& out) {
    std::optional<int> number = engine::JsonToInt(value);
    if (number) out = *number;
    return number.has_value();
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
    json["wrongItems"] = wrongItems ? engine::IntKeyedToJson(*wrongItems) : Json(nullptr);
    json["followerPercent"] = followerPercent;
    json["itemCount"] = itemCount;
    json["levelName"] = levelName ? Json(*levelName) : Json(nullptr);
    return engine::ToJsonText(json);
}

// Checks kinds, not ranges: an itemCount of -5 or a followerPercent of 7 passes here and is
// refused later by LevelStateManager::FitsBoard.
std::optional<LevelSaveFile> LevelSaveFile::FromJsonText(std::string_view text) {
    if (text.size() > kMaxRecordBytes) return std::nullopt;
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed || !parsed.value->is_object()) return std::nullopt;
    const Json& json = *parsed.value;
    LevelSaveFile record;
    if (json.contains("levelID") && !ReadInt(json["levelID"], record.levelID)) return std::nullopt;
    if (json.contains("wrongItems") && !ReadWrongItems(json["wrongItems"], record.wrongItems))
        return std::nullopt;
    if (json.contains("followerPercent")) {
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

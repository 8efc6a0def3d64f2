#pragma once
// The record of the level in progress, stored as compact JSON under "LevelState":
//   {"levelID":7,"wrongItems":{"12":"FF0000"},"followerPercent":0.5,"itemCount":20,"levelName":"Level_Heart"}
// wrongItems maps a pin index to the RRGGBB text of the wrong colour laid there (null when none);
// followerPercent is the dispenser's place on its route, 1.0 being the start.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct LevelSaveFile {
    int levelID = 0;
    std::optional<std::map<int, std::string>> wrongItems;
    double followerPercent = 1.0;
    int itemCount = 0;
    std::optional<std::string> levelName;

    std::string ToJsonText() const;
    // Nothing for text that is not such a record (members of the wrong kind included, or a text
    // larger than the record of any board); members left out keep the values of a fresh record.
    static std::optional<LevelSaveFile> FromJsonText(std::string_view text);
};

}  // namespace game

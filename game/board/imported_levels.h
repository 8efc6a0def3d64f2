#pragma once
// The player's own pictures made levels: a folder in the data folder holding a level catalogue
// in the shipped catalogue's form (catalogue.json and a PNG per level) that the game plays after
// the shipped levels. A level is only ever appended, so the index every earlier picture plays at
// (and the progress stored under it) stays as it was when more pictures come.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/level_catalogue_file.h"

namespace game {

class ImportedLevels {
public:
    static constexpr const char* kFolderName = "my_pictures";
    // A picture level may be as large as a board is made.
    static constexpr int kMaxSide = 128;

    explicit ImportedLevels(std::filesystem::path folder) : folder_(std::move(folder)) {}
    static ImportedLevels InDataFolder(const std::filesystem::path& dataFolder) {
        return ImportedLevels(dataFolder / kFolderName);
    }
    const std::filesystem::path& folder() const { return folder_; }

    // The pictures' levels in the order they were saved; none, quietly, before the first save.
    std::vector<CatalogueLevel> Load(int maxColours) const;

    struct Saved {
        std::string name;   // the level's name
        std::string image;  // its PNG, in the folder
        int entry = -1;     // its place among the saved pictures, from 0
        std::string problem;
    };
    // Appends the picture as a level named after the title; `problem` says why it was not saved.
    Saved Save(const LevelImage& picture, std::string_view title) const;

    // "Picture_" and the title's letters and digits, the rest as underscores.
    static std::string LevelName(std::string_view title);

private:
    std::filesystem::path folder_;
};

}  // namespace game

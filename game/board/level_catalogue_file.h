#pragma once
// The level catalogue on disk: <directory>/catalogue.json lists the levels in play order,
//   {"levels": [{"name": "Level_Heart", "image": "heart.png"}, ...]}
// and each image is a PNG beside it. Load keeps the usable levels and logs every unusable one
// as an error line naming its file and the problem; Check returns all problems, for the build.

#include <filesystem>
#include <string>
#include <vector>

#include "game/board/level_image.h"

namespace game {

struct CatalogueLevel {
    std::string name;   // the level object's name
    std::string image;  // the image file, relative to the catalogue's directory
    LevelImage picture;
};

class LevelCatalogueFile {
public:
    static constexpr const char* kFileName = "catalogue.json";
    static constexpr int kMaxSide = 16;

    // The usable levels in play order. A broken catalogue file gives an error line and no levels.
    // A catalogue of the player's own pictures takes larger boards (maxSide).
    static std::vector<CatalogueLevel> Load(const std::filesystem::path& directory, int maxColours,
                                            int maxSide = kMaxSide);

    // Every problem of the catalogue, including PNG files it does not list; empty when all is well.
    static std::vector<std::string> Check(const std::filesystem::path& directory, int maxColours,
                                          int maxSide = kMaxSide);

private:
    struct Reading {
        std::vector<CatalogueLevel> levels;
        std::vector<std::string> problems;
        std::vector<std::string> listedImages;
        bool catalogueRead = false;
    };
    struct Entry {
        std::string name;
        std::string image;
    };

    static Reading Read(const std::filesystem::path& directory, int maxColours, int maxSide);
    static bool ReadEntries(const std::filesystem::path& directory, std::vector<Entry>& entries,
                            std::vector<std::string>& problems);
    // The entry's picture, or why it cannot be played.
    static LevelImageResult LoadEntryImage(const std::filesystem::path& directory,
                                           const Entry& entry, int maxColours, int maxSide);
    static std::string ImageProblem(const LevelImage& picture, int maxColours, int maxSide);
    static bool StaysInside(const std::string& image);
};

}  // namespace game

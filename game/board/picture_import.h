#pragma once
// A picture file made a level of the player's own: read (PNG or JPEG), quantised to the bead
// palette and saved among the imported levels. The command line and the window both import
// through here.

#include <filesystem>
#include <string>
#include <vector>

#include "game/board/imported_levels.h"
#include "game/board/picture_quantiser.h"

namespace game {

struct PictureImportResult {
    bool saved = false;
    std::string message;  // what was made, or why nothing was
    std::string levelName;
    int entry = -1;  // its place among the imported levels
    int columns = 0, rows = 0, colours = 0;
    std::vector<std::string> changes;
};

class PictureImport {
public:
    // The title is the level's name; empty takes the file's own name.
    static PictureImportResult Run(const std::filesystem::path& picture,
                                   const ImportedLevels& levels, const QuantiserOptions& options,
                                   std::string title = {});
};

}  // namespace game

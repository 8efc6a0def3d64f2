#pragma once
// A picture file dropped on the window becomes a level of the player's own: imported into the
// data folder with the settings' board size and colour count ("import.size", "import.colours"),
// then offered at once (the window rebuilds the game with it and starts it).

#include <string>

#include "game/board/picture_import.h"

namespace engine {
class Scene;
}

namespace app {

class PictureDrop {
public:
    static constexpr const char* kSizeSetting = "import.size";
    static constexpr const char* kColoursSetting = "import.colours";

    // Imports the file into the scene's data folder; the result's message is also logged (a
    // warning when nothing was saved).
    static game::PictureImportResult Import(const std::string& file, engine::Scene& scene);
};

}  // namespace app

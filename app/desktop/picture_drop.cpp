/*
 * Imports one picture file as a level kept in the scene's data folder, with the size and colour
 * count taken from the settings, and logs the outcome.
 */
#include "app/desktop/picture_drop.h"

#include <algorithm>

#include "engine/io/data_folder.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"

namespace app {

game::PictureImportResult PictureDrop::Import(const std::string& file, engine::Scene& scene) {
    game::PictureImportResult result;
    const engine::DataFolder* folder = scene.dataFolder();
    // With no folder there is nowhere to save, so this returns a message before the import is run.
    if (!folder) {
        result.message = "no data folder to keep the picture's level in";
        engine::Log::Warning("Dropped picture not imported: " + result.message);
        return result;
    }
    game::QuantiserOptions options;
    // The option's own value is passed as the default, and the clamp keeps the number between 1
    // and the quantiser's limit.
    options.size = std::clamp(scene.settings().GetInt(kSizeSetting, options.size), 1,
                              game::PictureQuantiser::kMaxSide);
    options.colours = std::clamp(scene.settings().GetInt(kColoursSetting, options.colours), 1,
                                 game::PictureQuantiser::kMaxColours);
    result = game::PictureImport::Run(file, game::ImportedLevels::InDataFolder(folder->Path()),
                                      options);
    for (const std::string& change : result.changes) engine::Log::Info("Picture: " + change);
    if (result.saved)
        engine::Log::Info("Dropped picture imported: " + result.message);
    else
        engine::Log::Warning("Dropped picture not imported: " + result.message);
    return result;
}

}  // namespace app

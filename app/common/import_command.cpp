/*
 * Translates the command's options into quantiser settings, runs the import into the player's data
 * folder and turns the result into printed lines and an exit code.
 */
#include "app/common/import_command.h"

#include <iostream>

#include "engine/io/data_folder.h"
#include "game/board/bead_palette.h"
#include "game/board/picture_import.h"

namespace app {

int ImportCommand::Run() {
    std::optional<std::filesystem::path> explicitFolder;
    if (!options_.dataDir.empty()) explicitFolder = options_.dataDir;
    const engine::DataFolder folder = engine::DataFolder::Resolve("beads", explicitFolder);

    game::QuantiserOptions quantiser;
    quantiser.size = options_.size;
    quantiser.colours = options_.colours;
    quantiser.visionFix = options_.refuseAlike ? game::VisionFix::Refuse : game::VisionFix::Swap;
    // The comparison is exact, which works for names from the command line because
    // ReadPaletteColour stores the palette's own spelling. An empty or unknown name leaves the
    // background unset.
    for (const game::PaletteColour& entry : game::BeadPalette::Colours())
        if (!options_.background.empty() && entry.name == options_.background)
            quantiser.background = entry.colour;

    const game::PictureImportResult result = game::PictureImport::Run(
        options_.picture, game::ImportedLevels::InDataFolder(folder.Path()), quantiser,
        options_.name);
    // Changes are listed before the outcome is tested, so those reported by a failed import are
    // printed too.
    for (const std::string& change : result.changes) std::cout << "  " << change << "\n";
    if (!result.saved) {
        std::cerr << "beads import: " << result.message << "\n";
        return kNotImported;
    }
    std::cout << result.message << "\n";
    return 0;
}

}  // namespace app

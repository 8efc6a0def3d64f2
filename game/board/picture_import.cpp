/*
 * Runs load, quantise and save in that order, each step working on the result of the one before.
 * The first step that fails ends the run, and its problem text, prefixed with the picture's file
 * name, becomes the message. The saved flag is set only after the last step has succeeded.
 */
#include "game/board/picture_import.h"

#include "game/board/picture_file.h"

namespace game {

PictureImportResult PictureImport::Run(const std::filesystem::path& picture,
                                       const ImportedLevels& levels,
                                       const QuantiserOptions& options, std::string title) {
    PictureImportResult result;
    const std::string label = picture.filename().string() + ": ";
    LevelImageResult loaded = PictureFile::Load(picture);
    if (!loaded.image) {
        result.message = label + loaded.problem;
        return result;
    }
    QuantisedPicture board = PictureQuantiser::Quantise(*loaded.image, options);
    // Taken before the check for a board, so a refused picture still reports the changes made up
    // to the refusal.
    result.changes = board.changes;
    if (!board.image) {
        result.message = label + board.problem;
        return result;
    }
    // Only the last extension is dropped: "cat.small.png" gives the title "cat.small".
    if (title.empty()) title = picture.stem().string();
    ImportedLevels::Saved saved = levels.Save(*board.image, title);
    if (!saved.problem.empty()) {
        result.message = label + saved.problem;
        return result;
    }
    result.saved = true;
    result.levelName = saved.name;
    result.entry = saved.entry;
    result.columns = board.image->width;
    result.rows = board.image->height;
    result.colours = int(board.image->DistinctColours().size());
    result.message = label + "saved as " + saved.name + ", " + std::to_string(result.columns) +
                     " x " + std::to_string(result.rows) + " pins in " +
                     std::to_string(result.colours) + " colours (" +
                     (levels.folder() / saved.image).string() + ")";
    return result;
}

}  // namespace game

// The level catalogue (catalogue.json), beside one good picture so that entries naming it load.

#include <cstdint>
#include <filesystem>

#include "fuzz_support.h"
#include "game/board/level_catalogue_file.h"
#include "game/scene/board_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::filesystem::path folder = fuzz::FreshScratchFolder();
    std::filesystem::copy_file(std::filesystem::path(BEADS_FUZZ_LEVELS_DIR) / "heart.png",
                               folder / "heart.png");
    fuzz::WriteFile(folder / game::LevelCatalogueFile::kFileName, fuzz::AsText(data, size));
    // As many colours as the game has buttons for, as the scene builder reads the catalogue.
    constexpr int kMaxColours = game::BoardBuilder::kColourButtonCount;
    for (const game::CatalogueLevel& level : game::LevelCatalogueFile::Load(folder, kMaxColours)) {
        fuzz::Require(level.picture.width > 0 && level.picture.height > 0 &&
                          level.picture.width <= game::LevelCatalogueFile::kMaxSide &&
                          level.picture.height <= game::LevelCatalogueFile::kMaxSide,
                      "a level with a picture no board can hold was kept");
    }
    (void)game::LevelCatalogueFile::Check(folder, kMaxColours);
    return 0;
}

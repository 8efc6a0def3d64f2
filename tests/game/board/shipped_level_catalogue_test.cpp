// The level pictures that ship with the game, checked as the build's gate.

#include <gtest/gtest.h>

#include <set>

#include "game/board/level_catalogue_file.h"

namespace game {
namespace {

// Both tests pass this same number, so the strict check and the load judge the pictures by one
// button count.
constexpr int kColourButtons = 8;
const std::filesystem::path kLevelDir = std::filesystem::path(BEADS_ASSET_DIR) / "levels";

// Starts each entry with a line break, so a list of problems stands below the failure message, one
// per line.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

TEST(ShippedLevelCatalogueTest, PassesTheStrictCheck) {
    std::vector<std::string> problems = LevelCatalogueFile::Check(kLevelDir, kColourButtons);
    EXPECT_TRUE(problems.empty()) << "problems in " << kLevelDir << ":" << Lines(problems);
}

TEST(ShippedLevelCatalogueTest, HasEnoughLevelsOfPlayableSize) {
    std::vector<CatalogueLevel> levels = LevelCatalogueFile::Load(kLevelDir, kColourButtons);
    EXPECT_GE(levels.size(), 48u);
    // Gathers the unsuitable pictures first, so that one run names them all and does not stop at
    // the first. The "6 to 16" in the text is written out by hand and has to follow kMaxSide if
    // that changes.
    std::vector<std::string> wrongSize;
    for (const CatalogueLevel& level : levels) {
        const auto side = [](int n) { return n >= 6 && n <= LevelCatalogueFile::kMaxSide; };
        if (!side(level.picture.width) || !side(level.picture.height))
            wrongSize.push_back(level.image + " is " + std::to_string(level.picture.width) + " x " +
                                std::to_string(level.picture.height) + ", sides must be 6 to 16");
    }
    EXPECT_TRUE(wrongSize.empty()) << Lines(wrongSize);
}

}  // namespace
}  // namespace game

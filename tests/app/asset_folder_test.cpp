/*
 * Checks which data folder is chosen for a program, given the path of its executable. A helper
 * lays out an installed prefix in a temporary folder, with or without the config file, and the
 * tests compare the chosen root with that prefix or with the source tree. The remaining cases look
 * at the list of candidates and at the choice made for the test binary.
 */
#include "app/common/asset_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_support.h"

namespace app {
namespace {

using testing_support::TempDir;

// A prefix laid out as installed: <prefix>/bin/beads and <prefix>/share/beads/config/game.json.
std::filesystem::path MakeInstalledPrefix(const TempDir& dir, bool withConfig) {
    std::filesystem::path prefix = dir / "prefix";
    std::filesystem::create_directories(prefix / "bin");
    // Opening the stream is what creates the file; the temporary is closed at the end of the
    // statement.
    std::ofstream(prefix / "bin" / "beads") << "";
    if (withConfig) {
        std::filesystem::create_directories(prefix / "share" / "beads" / "config");
        std::ofstream(prefix / "share" / "beads" / "config" / "game.json") << "{}";
    }
    return prefix;
}

TEST(AssetFolder, AnInstalledProgramReadsTheDataBesideItWhereverItWasUnpacked) {
    TempDir dir;
    std::filesystem::path prefix = MakeInstalledPrefix(dir, true);
    AssetFolder folder = AssetFolder::ForProgram(prefix / "bin" / "beads");
    // Paths compare by their spelling: a root written as prefix/bin/../share/beads would name the
    // same folder and still differ, so the expected side is normalized.
    EXPECT_EQ(folder.root(), (prefix / "share" / "beads").lexically_normal());
    EXPECT_EQ(folder.configFile(), folder.root() / "config" / "game.json");
    EXPECT_EQ(folder.levelsFolder(), folder.root() / "levels");
}

TEST(AssetFolder, AProgramWithoutDataBesideItFallsBackToTheSourceTree) {
    TempDir dir;
    std::filesystem::path prefix = MakeInstalledPrefix(dir, false);
    AssetFolder folder = AssetFolder::ForProgram(prefix / "bin" / "beads");
    EXPECT_EQ(folder.root(), std::filesystem::path(BEADS_ASSET_DIR));
    EXPECT_TRUE(std::filesystem::exists(folder.configFile()));
}

TEST(AssetFolder, TriesBesideTheProgramThenTheInstallFolderThenTheSourceTree) {
    std::vector<std::filesystem::path> candidates = AssetFolder::Candidates("/opt/games/bin/beads");
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], std::filesystem::path("/opt/games/share/beads"));
    EXPECT_EQ(candidates[2], std::filesystem::path(BEADS_ASSET_DIR));
    // Without a known program path only the fixed folders are left.
    EXPECT_EQ(AssetFolder::Candidates({}).size(), 2u);
}

TEST(AssetFolder, ATestProgramInTheBuildTreeReadsTheSourceTree) {
    EXPECT_EQ(AssetFolder::ForThisProgram().root(), std::filesystem::path(BEADS_ASSET_DIR));
}

}  // namespace
}  // namespace app

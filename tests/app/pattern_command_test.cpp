// `beads pattern`: the shipped level's pattern written, with its bead count said.

#include "app/headless/pattern_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/board/level_catalogue_file.h"
#include "support/test_support.h"

namespace app {
namespace {

const std::filesystem::path kLevels = std::filesystem::path(BEADS_ASSET_DIR) / "levels";

// The two rounds write to the same paths and must report the same level name and bead count.
TEST(PatternCommand, WritesTheLevelsPdfAndPngAndCountsItsBeads) {
    testing_support::TempDir folder;
    const auto levels = game::LevelCatalogueFile::Load(kLevels, 8);
    ASSERT_GT(levels.size(), 3u);
    const game::LevelImage& picture = levels[3].picture;
    // Past the catalogue's end the index wraps, as in play.
    for (int index : {3, int(levels.size()) + 3}) {
        PatternOptions options{index, (folder / "p.pdf").string(), (folder / "p.png").string()};
        std::ostringstream out, err;
        ASSERT_EQ(PatternCommand(options, kLevels).Run(out, err), PatternCommand::kDone) << err.str();
        // Each cell of the picture counts as one bead, so the expected number is width times
        // height.
        EXPECT_NE(out.str().find(levels[3].name + ": " + std::to_string(picture.width * picture.height) +
                                 " beads"),
                  std::string::npos)
            << out.str();
        // A size floor is used because an empty file would satisfy a check for mere existence.
        EXPECT_GT(std::filesystem::file_size(folder / "p.pdf"), 1000u);
        EXPECT_GT(std::filesystem::file_size(folder / "p.png"), 1000u);
        // Without this, the first round's PNG would satisfy the second round's size check even if
        // nothing was written then.
        std::filesystem::remove(folder / "p.png");
    }
}

TEST(PatternCommand, SaysWhyWhenNothingCanBeWritten) {
    testing_support::TempDir folder;
    std::ostringstream out, err;
    // The folder "no" is never made, so the PDF cannot be opened for writing.
    PatternOptions unwritable{0, (folder / "no" / "p.pdf").string(), ""};
    EXPECT_EQ(PatternCommand(unwritable, kLevels).Run(out, err), PatternCommand::kFailure);
    EXPECT_NE(err.str().find("cannot write"), std::string::npos) << err.str();
    // Fresh streams keep the first failure's message out of the second check.
    std::ostringstream out2, err2;
    // Here the output path can be written; the levels folder given below is the empty temporary
    // one, so the missing levels are the cause.
    PatternOptions noLevels{0, (folder / "p.pdf").string(), ""};
    EXPECT_EQ(PatternCommand(noLevels, folder.path()).Run(out2, err2), PatternCommand::kFailure);
    EXPECT_NE(err2.str().find("no levels"), std::string::npos) << err2.str();
}

}  // namespace
}  // namespace app

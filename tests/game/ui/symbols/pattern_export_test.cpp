// The level-complete panel's pattern control: the files it writes into the data folder and the
// line that says where.

#include "game/ui/symbols/pattern_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/io/data_folder.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

struct PatternExportTest : GameTest {
    GameTestOptions Options() {
        GameTestOptions options;
        // Two near-whites: the legend names each after the palette colour its symbol stands for.
        options.levels = {MakeLevel("Level_Pattern", Picture(3, 1, {colours::Red, colours::White,
                                                                   game::Rgba8{250, 250, 250, 255}}))};
        return options;
    }
    GameTestScene run{Options()};
    game::PatternExport& pattern = *run.scene().FindObjectOfType<game::PatternExport>();
    std::string Said() { return pattern.txtPatternSaved->text(); }
};

}  // namespace

TEST_F(PatternExportTest, StandsOnTheLevelCompleteCardBesideNext) {
    game::UiManager& ui = *run.game().uiManager();
    ASSERT_TRUE(pattern.btnPattern);
    engine::GameObject* card = pattern.btnPattern->gameObject().parent();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parent(), ui.LevelCompletePanel.Get());
    EXPECT_EQ(ui.btnNextLevel->parent(), card);
}

TEST_F(PatternExportTest, WritesThePdfAndPngIntoPatternsAndSaysWhere) {
    run.scene().SetDataFolder(engine::DataFolder::Resolve("beads", dataFolder.path()));
    run.Frames(1);
    // The panel as a pass shows it.
    run.game().uiManager()->LevelCompletePanel->SetActive(true);
    ASSERT_TRUE(pattern.btnPattern->Click());
    const auto pdf = dataFolder / "patterns" / "level-1.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << Said();
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "patterns" / "level-1.png"));
    EXPECT_EQ(pattern.lastSaved(), "patterns/level-1.pdf");
    EXPECT_NE(Said().find(pdf.string()), std::string::npos) << Said();
    EXPECT_TRUE(log->Contains(game::PatternExport::kSavedLine + pdf.string()));

    const std::string text = CommandOutput("pdftotext '" + pdf.string() + "' -");
    EXPECT_NE(text.find("Beads: 3 on a board of 3 x 1 pins"), std::string::npos) << text;
    EXPECT_NE(text.find("White (ring): 1 beads"), std::string::npos) << text;
    EXPECT_NE(text.find("Red (dot): 1 beads"), std::string::npos) << text;
    // The other near-white shows the next palette colour's symbol, as it does in play.
    EXPECT_EQ(text.find("(ring)"), text.rfind("(ring)")) << text;

    // A new level state clears the line.
    run.game().gameManager()->StartGame();
    run.Frames(1);
    EXPECT_EQ(Said(), "");
}

TEST_F(PatternExportTest, WithoutAWritableFolderItSaysSoAndWritesNothing) {
    const auto blocked = dataFolder / "blocked";
    std::filesystem::create_directories(blocked);
    run.scene().SetDataFolder(engine::DataFolder::Resolve("beads", blocked));
    // "patterns" taken by a file: the folder cannot be made.
    { std::FILE* file = std::fopen((blocked / "patterns").c_str(), "w"); std::fclose(file); }
    run.Frames(1);
    pattern.SavePattern();
    EXPECT_EQ(Said(), "THE PATTERN COULD NOT BE SAVED");
    EXPECT_EQ(pattern.lastSaved(), "");
    const auto lines = log->Texts();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("The pattern was not saved: ", 0) == 0;
    }));
}

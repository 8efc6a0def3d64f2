// The player's own pictures on the real game scene: built after the shipped levels from the data
// folder, played like them, and reached from the level list's MY PICTURES control.

#include "game/ui/levels/my_pictures_entry.h"

#include <gtest/gtest.h>

#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/board/bead_palette.h"
#include "game/board/imported_levels.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/scene/game_scene_builder.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/levels/level_list_scroll.h"
#include "game/view/game_view.h"
#include "tests/game/board/png_test_file.h"

using namespace testing_support;

namespace {

struct MyPicturesTest : GameTest {
    TempDir shipped;
    engine::Scene scene;
    std::unique_ptr<game::GameScene> game;

    // A shipped catalogue of `count` 2 x 1 levels.
    void Ship(int count) {
        std::string entries;
        for (int i = 0; i < count; ++i) {
            const std::string image = "level" + std::to_string(i) + ".png";
            WritePng(shipped / image, 2, 1, {colours::Red, colours::Blue});
            entries += std::string(i ? "," : "") + "{\"name\":\"Level_" + std::to_string(i) +
                       "\",\"image\":\"" + image + "\"}";
        }
        WriteText(shipped / "catalogue.json", "{\"levels\":[" + entries + "]}");
    }
    game::ImportedLevels Pictures() {
        return game::ImportedLevels::InDataFolder(dataFolder.path());
    }
    void Build() {
        scene.SetDataFolder(engine::DataFolder::Resolve("beads", dataFolder.path()));
        scene.SetSettings(engine::Settings::FromJson({{"app.version", "1.0.0"}}));
        game::GameSceneConfig config;
        config.levelsDirectory = shipped.path();
        game = game::GameSceneBuilder::Build(scene, config);
        scene.Load();
        scene.Frame(1.0 / 60);
    }
    void TearDown() override {
        game.reset();
        GameTest::TearDown();
    }
    game::MyPicturesEntry& entry() { return *scene.FindObjectOfType<game::MyPicturesEntry>(); }
    std::string Label() { return game::GameView(*game).myPicturesLabel(); }
};

game::LevelImage Board(int width, int height) {
    const auto colours = game::BeadPalette::Colours();
    game::LevelImage board{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        board.pixels.push_back(colours[std::size_t(i % 3)].colour);
    return board;
}

TEST_F(MyPicturesTest, PicturesArePlayedAfterTheShippedLevelsInTheOrderImported) {
    Ship(3);
    ASSERT_EQ(Pictures().Save(Board(40, 30), "Sunset").problem, "");
    ASSERT_EQ(Pictures().Save(Board(5, 9), "Cat").problem, "");
    Build();
    const std::vector<game::Level*> levels = game->levels();
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels[2]->gameObject().name(), "Level_2");
    EXPECT_EQ(levels[3]->gameObject().name(), "Picture_Sunset");
    EXPECT_EQ(levels[3]->levelImage.width, 40);
    EXPECT_EQ(levels[4]->gameObject().name(), "Picture_Cat");
    EXPECT_EQ(entry().firstPictureLevel, 3);
    EXPECT_EQ(entry().pictureCount(), 2);
    EXPECT_EQ(game::GameView(*game).firstPictureLevel(), 3);

    // Played like any level.
    game->gameManager()->StartLevel(3);
    scene.Frame(1.0 / 60);
    EXPECT_EQ(game->levelManager()->currentLevelIndex.Value(), 3);
    EXPECT_EQ(game->levelManager()->currentLevel(), levels[3]);
}

TEST_F(MyPicturesTest, TheControlScrollsTheListToThePictures) {
    Ship(30);  // eight rows of four with the picture, more than the list's window shows
    ASSERT_EQ(Pictures().Save(Board(8, 8), "Sunset").problem, "");
    Build();
    game::LevelListScroll& scroll = *entry().scroll.Get();
    ASSERT_GT(scroll.maxOffset(), 0);
    EXPECT_EQ(scroll.offset(), 0);
    entry().btnMyPictures->onClick().Invoke();
    EXPECT_EQ(scroll.offset(), scroll.maxOffset());
    EXPECT_EQ(Label(), game::MyPicturesEntry::kLabel);
}

TEST_F(MyPicturesTest, WithoutPicturesTheControlSaysHowToMakeOne) {
    Ship(3);
    Build();
    EXPECT_EQ(game->levels().size(), 3u);
    EXPECT_EQ(entry().firstPictureLevel, -1);
    EXPECT_FALSE(game::GameView(*game).firstPictureLevel());
    EXPECT_EQ(Label(), game::MyPicturesEntry::kLabel);
    entry().btnMyPictures->onClick().Invoke();
    EXPECT_EQ(Label(), game::MyPicturesEntry::kNoPicturesYet);
    EXPECT_EQ(entry().scroll->offset(), 0);
    // No imported catalogue is no error.
    EXPECT_FALSE(log->Contains("my_pictures"));
}

}  // namespace

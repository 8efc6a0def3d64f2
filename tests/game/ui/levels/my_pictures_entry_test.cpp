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
#include "game/ui/levels/picture_chooser.h"
#include "game/view/game_view.h"
#include "tests/game/board/png_test_file.h"

using namespace testing_support;

namespace {

// A test sets up the files first, with Ship() and Pictures().Save(), and then calls Build(), which
// reads both the shipped catalogue and the data folder to make the level list. A picture saved
// after Build() would not be among the levels of that scene.
struct MyPicturesTest : GameTest {
    TempDir shipped;
    engine::Scene scene;
    std::unique_ptr<game::GameScene> game;

    // A shipped catalogue of `count` 2 x 1 levels.
    void Ship(int count) {
        // The comma goes in front of every entry but the first, so a count of 1 gives one bare
        // object and a count of 3 gives two commas.
        std::string entries;
        for (int i = 0; i < count; ++i) {
            const std::string image = "level" + std::to_string(i) + ".png";
            // A 2 x 1 image needs exactly two colours, one for each pixel.
            WritePng(shipped / image, 2, 1, {colours::Red, colours::Blue});
            entries += std::string(i ? "," : "") + "{\"name\":\"Level_" + std::to_string(i) +
                       "\",\"image\":\"" + image + "\"}";
        }
        WriteText(shipped / "catalogue.json", "{\"levels\":[" + entries + "]}");
    }
    // Made anew on each call, so what one call saves reaches a later one by way of the data
    // folder.
    game::ImportedLevels Pictures() {
        return game::ImportedLevels::InDataFolder(dataFolder.path());
    }
    void Build() {
        // The scene gets the same folder that Pictures() saves into, and gets it before the
        // builder runs. With another folder, or a later call, the build would not find the saved
        // pictures.
        scene.SetDataFolder(engine::DataFolder::Resolve("beads", dataFolder.path()));
        scene.SetSettings(engine::Settings::FromJson({{"app.version", "1.0.0"}}));
        game::GameSceneConfig config;
        config.levelsDirectory = shipped.path();
        game = game::GameSceneBuilder::Build(scene, config);
        scene.Load();
        scene.Frame(1.0 / 60);
    }
    void TearDown() override {
        // The game goes before the base fixture's teardown. Left to the destructor it would still
        // be alive while GameTest::TearDown() runs.
        game.reset();
        GameTest::TearDown();
    }
    // Valid only after Build(): the entry is looked up on each call and dereferenced without a
    // check.
    game::MyPicturesEntry& entry() { return *scene.FindObjectOfType<game::MyPicturesEntry>(); }
    std::string Label() { return game::GameView(*game).myPicturesLabel(); }
};

// Fills the board row by row with the first three palette colours in turn, so Board(5, 9) has 45
// pixels, 15 of each colour.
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
    // Saved second although its name sorts first, so an alphabetical list would fail the order
    // checked below.
    ASSERT_EQ(Pictures().Save(Board(5, 9), "Cat").problem, "");
    Build();
    const std::vector<game::Level*> levels = game->levels();
    // An assertion rather than an expectation, because the lines below index up to levels[4].
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels[2]->gameObject().name(), "Level_2");
    EXPECT_EQ(levels[3]->gameObject().name(), "Picture_Sunset");
    EXPECT_EQ(levels[3]->levelImage.width, 40);
    EXPECT_EQ(levels[4]->gameObject().name(), "Picture_Cat");
    // Level indices start at 0, so three shipped levels take 0 to 2 and the first picture is 3.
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
    // If the whole list fitted its window, the greatest offset would be 0 and the last scroll
    // check would pass without any scrolling.
    ASSERT_GT(scroll.maxOffset(), 0);
    EXPECT_EQ(scroll.offset(), 0);
    entry().btnMyPictures->onClick().Invoke();
    // Pictures come after the shipped levels, so the end of the list is where they show.
    EXPECT_EQ(scroll.offset(), scroll.maxOffset());
    EXPECT_EQ(Label(), game::MyPicturesEntry::kLabel);
}

TEST_F(MyPicturesTest, WithoutPicturesTheControlSaysHowToMakeOne) {
    Ship(3);
    Build();
    EXPECT_EQ(game->levels().size(), 3u);
    EXPECT_EQ(entry().firstPictureLevel, -1);
    // The entry marks "none" with -1, which the view must turn into an empty reading; a plain -1
    // would count as true here.
    EXPECT_FALSE(game::GameView(*game).firstPictureLevel());
    // Read before the press as well, so the change of text below is known to come from the press.
    EXPECT_EQ(Label(), game::MyPicturesEntry::kLabel);
    entry().btnMyPictures->onClick().Invoke();
    EXPECT_EQ(Label(), game::MyPicturesEntry::kNoPicturesYet);
    EXPECT_EQ(entry().scroll->offset(), 0);
    // No imported catalogue is no error.
    EXPECT_FALSE(log->Contains("my_pictures"));
}

TEST_F(MyPicturesTest, AddPictureListsThePictureFilesAndMakesTheChosenOneALevel) {
    Ship(3);
    Build();
    game::PictureChooser& chooser = *scene.FindObjectOfType<game::PictureChooser>();
    TempDir pictures;
    // Replaces the default folders so that only this test's files are listed. The second folder
    // does not exist and must be passed over without spoiling the list.
    chooser.folders = {pictures.path(), pictures / "missing"};
    std::vector<game::Rgba8> pixels(40 * 20, game::BeadPalette::Colours()[13].colour);
    WritePng(pictures / "older.png", 40, 20, pixels);
    // The capital extension checks that file types are matched whatever their case.
    WritePng(pictures / "newer.PNG", 40, 20, pixels);
    WriteText(pictures / "notes.txt", "not a picture");
    // Listed in spite of its content, since the list goes by extension; the file is found
    // unreadable only when its button is pressed.
    WriteText(pictures / "broken.jpg", "not a JPEG either");
    // Files written one after another may get the same time, so each listed file is given its own.
    // The order expected is newest first: one hour old, then two, then three, which is neither the
    // order of writing nor of names.
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(pictures / "older.png", now - std::chrono::hours(2));
    std::filesystem::last_write_time(pictures / "broken.jpg", now - std::chrono::hours(3));
    std::filesystem::last_write_time(pictures / "newer.PNG", now - std::chrono::hours(1));

    chooser.btnAddPicture->onClick().Invoke();
    EXPECT_TRUE(chooser.picturePanel->activeSelf());
    ASSERT_EQ(chooser.files().size(), 3u);
    EXPECT_EQ(chooser.files()[0].filename(), "newer.PNG");
    EXPECT_EQ(chooser.files()[1].filename(), "older.png");
    EXPECT_EQ(chooser.files()[2].filename(), "broken.jpg");
    // Button i stands for files()[i], and buttons beyond the end of the list are hidden: three
    // files leave button 3 unused.
    EXPECT_TRUE(chooser.fileButtons[2]->gameObject().activeSelf());
    EXPECT_FALSE(chooser.fileButtons[3]->gameObject().activeSelf());

    // A picture that cannot be read says why and asks for nothing.
    chooser.fileButtons[2]->onClick().Invoke();
    EXPECT_FALSE(chooser.levelToOpen());
    EXPECT_EQ(chooser.txtPictures->text(), "broken.jpg: not a PNG or JPEG picture");

    // A good choice after the failed one must still work and replace the message. The level takes
    // its name from the file name without the extension.
    chooser.fileButtons[1]->onClick().Invoke();
    EXPECT_EQ(chooser.levelToOpen(), 3);  // after the three shipped levels
    EXPECT_EQ(game::GameView(*game).pictureLevelToOpen(), 3);
    EXPECT_EQ(chooser.txtPictures->text(), "Saved as Picture_older");
    // Read back through a new ImportedLevels, which shows that the level reached the data folder
    // and is not just held by the chooser.
    const std::vector<game::CatalogueLevel> saved = Pictures().Load(8);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].picture.width, 32);  // the default board size
    chooser.btnClosePictures->onClick().Invoke();
    EXPECT_FALSE(chooser.picturePanel->activeSelf());
}

TEST_F(MyPicturesTest, WithoutPictureFilesThePanelSaysWhereToPutThem) {
    Ship(3);
    Build();
    game::PictureChooser& chooser = *scene.FindObjectOfType<game::PictureChooser>();
    // The data folder's import/ is the first folder the game looks in; its levels are kept in
    // my_pictures/.
    ASSERT_FALSE(chooser.folders.empty());
    EXPECT_EQ(chooser.folders.front(), dataFolder / "import");
    EXPECT_EQ(chooser.levelsFolder, dataFolder / "my_pictures");
    // Narrowed to a folder inside the test's own data folder, so pictures on the machine running
    // the test cannot turn up in the list.
    chooser.folders = {dataFolder / "import"};
    chooser.Open();
    EXPECT_TRUE(chooser.files().empty());
    EXPECT_EQ(chooser.txtPictures->text(), game::PictureChooser::kNoneFound);
    EXPECT_FALSE(chooser.fileButtons[0]->gameObject().activeSelf());
}

}  // namespace

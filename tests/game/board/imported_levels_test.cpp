// The player's pictures saved as levels: read back by the level catalogue in the order saved,
// larger boards than the shipped catalogue takes, names kept apart, a damaged catalogue left
// alone.

#include "game/board/imported_levels.h"

#include <gtest/gtest.h>

#include "game/board/bead_palette.h"
#include "game/board/picture_import.h"
#include "tests/game/board/png_test_file.h"
#include "tests/support/test_support.h"

namespace game {
namespace {

// Pixels 0, 3, 6 and so on take the second colour and the rest the first. A 4 x 4 board gets 6 of
// the second and 10 of the first, so both colours are present.
LevelImage Board(int width, int height, Rgba8 first, Rgba8 second) {
    LevelImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.pixels.push_back(i % 3 ? first : second);
    return image;
}

// Picked by position in the palette. The import test expects both back unchanged after quantising,
// so they should stay exact palette colours and differ from each other.
const Rgba8 kRed = BeadPalette::Colours()[6].colour;
const Rgba8 kBlue = BeadPalette::Colours()[13].colour;

TEST(ImportedLevelsTest, SavedPicturesAreReadBackByTheCatalogueInTheOrderSaved) {
    testing_support::TempDir data;
    const ImportedLevels levels = ImportedLevels::InDataFolder(data.path());
    // Nothing has been saved yet: a folder without a catalogue reads as an empty list.
    EXPECT_TRUE(levels.Load(8).empty());

    // Sides of 100 and 128 lie beyond the default bound, which the last check of this test relies
    // on.
    const LevelImage first = Board(100, 60, kRed, kBlue);
    const LevelImage second = Board(7, 128, kBlue, kRed);
    const ImportedLevels::Saved one = levels.Save(first, "My cat");
    // The same title again, so this one must get the suffix _2 instead of being refused later as a
    // duplicate name.
    const ImportedLevels::Saved two = levels.Save(second, "My cat");
    const ImportedLevels::Saved three = levels.Save(first, "");
    ASSERT_EQ(one.problem, "");
    EXPECT_EQ(one.name, "Picture_My_cat");
    EXPECT_EQ(two.name, "Picture_My_cat_2");
    EXPECT_EQ(three.name, "Picture_Untitled");
    // Entries count from zero in the order of saving, the same index the picture has in the list
    // read back.
    EXPECT_EQ(one.entry, 0);
    EXPECT_EQ(two.entry, 1);
    EXPECT_EQ(three.entry, 2);

    // The catalogue's own reader, with the board size pictures may have.
    const std::vector<CatalogueLevel> read =
        LevelCatalogueFile::Load(data.path() / ImportedLevels::kFolderName, 8,
                                 ImportedLevels::kMaxSide);
    // Ends the test before the indexing below can run past a short list.
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].name, one.name);
    EXPECT_EQ(read[0].picture.pixels, first.pixels);
    EXPECT_EQ(read[1].picture.width, 7);
    EXPECT_EQ(read[1].picture.pixels, second.pixels);
    EXPECT_EQ(levels.Load(8).size(), 3u);
    EXPECT_TRUE(LevelCatalogueFile::Check(levels.folder(), 8, ImportedLevels::kMaxSide).empty());
    // The shipped catalogue's bound would refuse them.
    EXPECT_TRUE(LevelCatalogueFile::Load(levels.folder(), 8).empty());
}

// A run of other characters becomes one underscore and none is kept at either end, so "
// ../../etc/passwd  " gives etc_passwd and no path separator survives. Bytes outside ASCII count
// as other characters, a title with nothing left becomes Untitled, and a long one is cut to 40
// characters after the prefix.
TEST(ImportedLevelsTest, ANameIsMadeOfTheTitlesLettersAndDigits) {
    struct Case {
        std::string title, name;
    } cases[] = {{"Sunset 2026", "Picture_Sunset_2026"},
                 {"  ../../etc/passwd  ", "Picture_etc_passwd"},
                 {"\xC3\xA9t\xC3\xA9", "Picture_t"},
                 {"!!!", "Picture_Untitled"},
                 {std::string(100, 'a'), "Picture_" + std::string(40, 'a')}};
    for (const Case& c : cases) EXPECT_EQ(ImportedLevels::LevelName(c.title), c.name) << c.title;
}

TEST(ImportedLevelsTest, ADamagedCatalogueIsNeverWrittenOver) {
    testing_support::TempDir data;
    const ImportedLevels levels = ImportedLevels::InDataFolder(data.path());
    std::filesystem::create_directories(levels.folder());
    // JSON cut off in the middle. Save has to notice this before it writes: the text must stay
    // byte for byte the same, and no picture may be left behind without an entry.
    testing_support::WriteText(levels.folder() / "catalogue.json", "{\"levels\": [");
    const ImportedLevels::Saved saved = levels.Save(Board(4, 4, kRed, kBlue), "x");
    EXPECT_NE(saved.problem.find("cannot be read"), std::string::npos) << saved.problem;
    EXPECT_EQ(testing_support::ReadAll(levels.folder() / "catalogue.json"), "{\"levels\": [");
    EXPECT_FALSE(std::filesystem::exists(levels.folder() / "picture_001.png"));
}

TEST(ImportedLevelsTest, APictureFileIsImportedAsALevel) {
    testing_support::TempDir data;
    // 48 x 32: the left half red, the right half blue.
    std::vector<Rgba8> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) pixels.push_back(x < 24 ? kRed : kBlue);
    testing_support::WritePng(data / "photo.png", 48, 32, pixels);
    QuantiserOptions options;
    // Bounds the longer side: 48 x 32 is halved to 24 x 16, which keeps the proportions.
    options.size = 24;
    const ImportedLevels levels = ImportedLevels::InDataFolder(data.path());
    const PictureImportResult result = PictureImport::Run(data / "photo.png", levels, options);
    ASSERT_TRUE(result.saved) << result.message;
    EXPECT_EQ(result.levelName, "Picture_photo");
    EXPECT_EQ(result.columns, 24);
    EXPECT_EQ(result.rows, 16);
    EXPECT_EQ(result.colours, 2);
    const std::vector<CatalogueLevel> read = levels.Load(8);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].picture.Pixel(0, 0), kRed);
    // The last column of the top row, since row 0 is the bottom one; it lies in the blue half.
    EXPECT_EQ(read[0].picture.Pixel(23, 15), kBlue);

    // A failed import names the file without its folder and leaves the level saved before in
    // place.
    const PictureImportResult missing = PictureImport::Run(data / "nothing.jpg", levels, options);
    EXPECT_FALSE(missing.saved);
    EXPECT_EQ(missing.message, "nothing.jpg: file is missing");
    EXPECT_EQ(levels.Load(8).size(), 1u);
}

}  // namespace
}  // namespace game

// The pattern of a board: its bead count per colour, and how it is split across pages.

#include "game/board/bead_pattern.h"

#include <gtest/gtest.h>

#include <map>

#include "game/board/level_catalogue_file.h"

namespace game {
namespace {

// The first test expects kRed to be given the palette name "Red", so changing its value can break
// that check.
constexpr Rgba8 kRed{211, 38, 58, 255}, kWhite{244, 244, 242, 255}, kOdd{10, 200, 90, 255};

LevelImage Board(int width, int height, std::vector<Rgba8> topRowFirst) {
    return LevelImage::FromTopRowFirst(width, height, topRowFirst);
}

LevelImage Plain(int width, int height) {
    // A single colour keeps the legend to one entry, whatever the size of the board.
    return Board(width, height, std::vector<Rgba8>(std::size_t(width * height), kRed));
}

TEST(BeadPatternTest, CountsEachColourInOrderOfFirstAppearanceAndSkipsEmptyPins) {
    const Rgba8 clear{0, 0, 0, 0};
    // The rows read white, red, red and then empty, odd, red. Of six pins five hold beads: one
    // white, three red and one odd.
    const BeadPattern pattern(Board(3, 2, {kWhite, kRed, kRed, clear, kOdd, kRed}));
    ASSERT_EQ(pattern.legend().size(), 3u);
    EXPECT_EQ(pattern.legend()[0].colour, kWhite);
    EXPECT_EQ(pattern.legend()[0].beads, 1);
    EXPECT_EQ(pattern.legend()[1].beads, 3);
    EXPECT_EQ(pattern.legend()[2].beads, 1);
    EXPECT_EQ(pattern.legend()[1].palette->name, "Red");
    EXPECT_EQ(pattern.beadCount(), 5);
    // The top row first, as the board is seen.
    EXPECT_EQ(pattern.BeadAt(0, 0), kWhite);
    // The column comes first, then the row: this is the left pin of the bottom row, which is
    // empty.
    EXPECT_EQ(pattern.BeadAt(0, 1), std::nullopt);
    EXPECT_EQ(pattern.BeadAt(1, 1), kOdd);
}

TEST(BeadPatternTest, EveryShippedBoardCountsAsManyBeadsAsItHasPinsColourByColour) {
    const auto levels =
        LevelCatalogueFile::Load(std::filesystem::path(BEADS_ASSET_DIR) / "levels", 8);
    // With no levels the loop below would check nothing and still pass.
    ASSERT_FALSE(levels.empty());
    for (const CatalogueLevel& level : levels) {
        // Counts the pixels independently of BeadPattern, keyed by red, green and blue without the
        // alpha.
        std::map<std::tuple<int, int, int>, int> pixels;
        for (const Rgba8& p : level.picture.pixels) ++pixels[{p.r, p.g, p.b}];
        const BeadPattern pattern(level.picture);
        EXPECT_EQ(pattern.beadCount(), level.picture.width * level.picture.height) << level.image;
        ASSERT_EQ(pattern.legend().size(), pixels.size()) << level.image;
        for (const PatternColour& c : pattern.legend())
            EXPECT_EQ(c.beads, (pixels[{c.colour.r, c.colour.g, c.colour.b}])) << level.image;
    }
}

TEST(BeadPatternTest, SplitsALargeBoardAcrossPagesThatShareOnePinWhereTheyMeet) {
    const PageGeometry a4;
    ASSERT_EQ(a4.ColumnsPerPage(), 38);
    ASSERT_EQ(a4.RowsPerPage(), 53);
    struct Case {
        int width, height;
        std::size_t pages;  // the legend's page included
        // Neighbouring pages share a pin, so n pages cover 37n + 1 columns and 52n + 1 rows. Two
        // pages reach 75 columns, and 76 need a third. A 128 x 128 board takes 4 across (149) and
        // 3 down (157), and the legend's page makes 13.
        bool legendOnGrid;
    } cases[] = {{16, 16, 1, true}, {38, 53, 2, false}, {39, 20, 3, false},
                 {128, 128, 4 * 3 + 1, false}, {75, 53, 3, false}, {76, 53, 4, false}};
    for (const Case& c : cases) {
        const auto pages = BeadPattern(Plain(c.width, c.height)).Pages(a4);
        ASSERT_EQ(pages.size(), c.pages) << c.width << " x " << c.height;
        EXPECT_EQ(pages.front().legend, c.legendOnGrid);
        EXPECT_TRUE(pages.back().legend);
        // Every pin is on a page, and the next page across starts on the last pin of this one.
        std::vector<int> seen(std::size_t(c.width * c.height), 0);
        for (const PatternPage& page : pages)
            for (int row = page.firstRow; row < page.firstRow + page.rows; ++row)
                for (int column = page.firstColumn; column < page.firstColumn + page.columns; ++column)
                    ++seen[std::size_t(row * c.width + column)];
        // At least once, not exactly once, because pins on a shared edge are on more than one
        // page.
        for (int pins : seen) ASSERT_GE(pins, 1) << c.width << " x " << c.height;
        for (std::size_t i = 1; i < pages.size(); ++i) {
            // Skips a page without pins, such as a separate legend page, and the step to a new row
            // of pages, where the first column starts over.
            if (pages[i].columns == 0 || pages[i].pageRow != pages[i - 1].pageRow) continue;
            // For example, a first page with columns 0 to 37 is followed by one starting at 0 + 38
            // - 1 = 37.
            EXPECT_EQ(pages[i].firstColumn, pages[i - 1].firstColumn + pages[i - 1].columns - 1);
        }
    }
}

}  // namespace
}  // namespace game

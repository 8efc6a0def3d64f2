// A picture made a board: the size and aspect, the vote per pin, islands, the background, the
// colour cap and the colour-vision check, each on a picture small enough to see the fault.

#include "game/board/picture_quantiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/board/bead_palette.h"
#include "game/board/colour_difference.h"
#include "tests/game/board/named_palette_colour.h"
#include "game/board/colour_vision.h"

namespace game {
namespace {

using testing_support::NamedColour;

// Draws small pictures, runs them through PictureQuantiser::Quantise and compares the resulting
// pins by palette name or pixel for pixel. Picture paints from a function and FromRows from rows
// of letters, while Size gives options that a test may adjust for the colour cap, background or
// vision handling. Where the size equals the picture's longer side, one pin stands for one pixel,
// which separates the later steps from the resampling. A colour outside the palette gets a
// placeholder name here, so it shows up as a mismatch in the name comparisons.
std::string NameOf(Rgba8 colour) {
    const PaletteColour* entry = BeadPalette::Exactly(colour);
    return entry ? std::string(entry->name) : "(not a palette colour)";
}

// A picture drawn by a function of the pixel's column and row from the top.
template <typename Paint>
LevelImage Picture(int width, int height, Paint paint) {
    // Filled row by row with x running fastest, the order FromTopRowFirst takes.
    std::vector<Rgba8> topRowFirst;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) topRowFirst.push_back(paint(x, y));
    return LevelImage::FromTopRowFirst(width, height, topRowFirst);
}

// A picture one pixel per pin, from rows of palette-colour letters, the top row first.
LevelImage FromRows(const std::vector<std::string>& rows, const std::map<char, Rgba8>& colours) {
    // The first row sets the width, so there must be at least one row and the others must be as
    // long; a letter missing from the map throws from at().
    return Picture(int(rows[0].size()), int(rows.size()),
                   [&](int x, int y) { return colours.at(rows[std::size_t(y)][std::size_t(x)]); });
}

// Off-palette colours share a single placeholder name, so the set can be smaller than the number
// of distinct colours.
std::set<std::string> ColourNames(const LevelImage& board) {
    std::set<std::string> names;
    for (Rgba8 colour : board.DistinctColours()) names.insert(NameOf(colour));
    return names;
}

QuantiserOptions Size(int size) {
    QuantiserOptions options;
    options.size = size;
    return options;
}

TEST(PictureQuantiserTest, TheLongerSideTakesTheSizeAndTheAspectIsKept) {
    // The shorter side is scaled and rounded to the nearest whole pin: 3000 * 128 / 4096 = 93.75
    // gives 94, and 2 * 128 / 3 = 85.33 gives 85. It does not fall below one pin, as 1 x 4096 at
    // size 20 shows, where the exact width would be about 0.005.
    struct Case {
        int width, height, size, columns, rows;
    } cases[] = {
        {200, 100, 32, 32, 16},   {100, 200, 32, 16, 32},  {4096, 3000, 128, 128, 94},
        {1000, 10, 128, 128, 1},  {3, 2, 128, 128, 85},    {7, 7, 5, 5, 5},
        {1, 4096, 20, 1, 20},     {640, 480, 48, 48, 36},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureQuantiser::BoardSize(c.width, c.height, c.size),
                  std::make_pair(c.columns, c.rows))
            << c.width << " x " << c.height << " at " << c.size;
    }
    const LevelImage wide = Picture(90, 30, [](int, int) { return NamedColour("Yellow"); });
    const QuantisedPicture board = PictureQuantiser::Quantise(wide, Size(24));
    ASSERT_TRUE(board.image) << board.problem;
    EXPECT_EQ(board.image->width, 24);
    EXPECT_EQ(board.image->height, 8);
}

TEST(PictureQuantiserTest, ATwoColourPictureStaysTwoColours) {
    // Not quite the palette's colours, as a photo's would not be; the left third red.
    const LevelImage picture = Picture(60, 40, [](int x, int) {
        return x < 20 ? Rgba8{214, 44, 62, 255} : Rgba8{40, 105, 200, 255};
    });
    // Sixty pixels over 15 pins are 4 pixels a pin, so the edge at x = 20 falls exactly between
    // columns 4 and 5 and no pin has mixed pixels.
    const QuantisedPicture board = PictureQuantiser::Quantise(picture, Size(15));
    ASSERT_TRUE(board.image) << board.problem;
    EXPECT_EQ(ColourNames(*board.image), (std::set<std::string>{"Red", "Blue"}));
    for (int row = 0; row < board.image->height; ++row) {
        EXPECT_EQ(NameOf(board.image->Pixel(4, row)), "Red");
        EXPECT_EQ(NameOf(board.image->Pixel(5, row)), "Blue");
    }
    // An empty list means that no colour was merged away and none was swapped for colour vision.
    EXPECT_TRUE(board.changes.empty());
}

TEST(PictureQuantiserTest, APinIsTheColourMostOfItsPixelsAreNotTheirAverage) {
    // Each pin covers three pixels: two of one colour and one of another. Averaged, red and blue
    // make a purple that is in neither.
    struct Case {
        Rgba8 most, fewest;
        std::string_view expected;
    } cases[] = {{NamedColour("Red"), NamedColour("Blue"), "Red"},
                 {NamedColour("Blue"), NamedColour("Red"), "Blue"},
                 {NamedColour("Yellow"), NamedColour("Navy"), "Yellow"}};
    for (const Case& c : cases) {
        // Size 2 gives a 2 x 1 board, so a pin spans three columns and three rows: six pixels of
        // the common colour and three of the other. The rarer colour sits in the middle column, so
        // taking a pin's centre pixel would give the wrong answer too.
        const LevelImage picture =
            Picture(6, 3, [&](int x, int) { return x % 3 == 1 ? c.fewest : c.most; });
        const QuantisedPicture board = PictureQuantiser::Quantise(picture, Size(2));
        ASSERT_TRUE(board.image) << board.problem;
        EXPECT_EQ(ColourNames(*board.image), std::set<std::string>{std::string(c.expected)});
    }
}

TEST(PictureQuantiserTest, AGradientMapsToNeighboursOnThePalette) {
    // Grey from white to black, left to right.
    const LevelImage picture = Picture(256, 16, [](int x, int) {
        const auto v = std::uint8_t(255 - x);
        return Rgba8{v, v, v, 255};
    });
    // The 256 columns become 32 pins of 8 pixels each, which is the cell width used in the loop
    // below.
    const QuantisedPicture board = PictureQuantiser::Quantise(picture, Size(32));
    ASSERT_TRUE(board.image) << board.problem;
    const LevelImage& pins = *board.image;
    EXPECT_EQ(NameOf(pins.Pixel(0, 0)), "White");
    EXPECT_EQ(NameOf(pins.Pixel(pins.width - 1, 0)), "Black");
    // The palette colours along the gradient itself, in order.
    std::vector<std::string> alongPicture;
    // Collapses runs of the same name, leaving the ordered list of palette steps that the board
    // must reproduce.
    for (int x = 0; x < picture.width; ++x) {
        const std::string name(BeadPalette::Nearest(picture.Pixel(x, 0)).name);
        if (alongPicture.empty() || alongPicture.back() != name) alongPicture.push_back(name);
    }
    // Lab lightness ends at 100, so the first pin passes whatever its colour.
    double lightness = 101;
    std::vector<std::string> alongBoard;
    for (int column = 0; column < pins.width; ++column) {
        const Rgba8 pin = pins.Pixel(column, 0);
        // Each pin is the palette's nearest to some pixel of its own part of the gradient...
        std::set<std::string> nearestInCell;
        for (int x = column * 8; x < column * 8 + 8; ++x)
            nearestInCell.insert(std::string(BeadPalette::Nearest(picture.Pixel(x, 0)).name));
        EXPECT_TRUE(nearestInCell.count(NameOf(pin))) << "column " << column;
        // ...and only ever darker than the pin before.
        const double L = ColourDifference::ToLab(pin).L;
        // Equal lightness is allowed because neighbouring pins often share a palette colour.
        EXPECT_LE(L, lightness) << "column " << column;
        lightness = L;
        if (alongBoard.empty() || alongBoard.back() != NameOf(pin)) alongBoard.push_back(NameOf(pin));
    }
    // So the board steps from one palette neighbour to the next, as the gradient does.
    EXPECT_EQ(alongBoard, alongPicture);
    // Guards against a match between two lists too short to say anything about a gradient.
    EXPECT_GE(ColourNames(pins).size(), 4u);
}

TEST(PictureQuantiserTest, TheColourCountIsCappedByMergingTheLeastUsed) {
    // Twelve stripes of palette colours far apart, the later ones ever narrower.
    const std::vector<std::string_view> stripes{"White", "Black", "Red",    "Blue",
                                                "Yellow", "Green", "Orange", "Purple",
                                                "Pink",   "Brown", "Sky Blue", "Grey"};
    // Running sums of the stripe widths 14, 13, down to 3: the edges are 0, 14, 27 and so on up to
    // 102, one more entry than there are stripes.
    std::vector<int> edges{0};
    for (std::size_t i = 0; i < stripes.size(); ++i) edges.push_back(edges.back() + int(14 - i));
    const LevelImage picture = Picture(edges.back(), 10, [&](int x, int) {
        // Finds the first edge beyond x and steps back one, so a stripe owns its left edge: x = 13
        // gives stripe 0 and x = 14 gives stripe 1.
        const auto stripe = std::upper_bound(edges.begin(), edges.end(), x) - edges.begin() - 1;
        return NamedColour(stripes[std::size_t(stripe)]);
    });
    for (int cap : {8, 5, 2, 1}) {
        // A size of 102 equals the picture's width, so stripe widths carry over to the board and
        // White, 14 columns wide, is the most used.
        QuantiserOptions options = Size(edges.back());
        options.colours = cap;
        const QuantisedPicture board = PictureQuantiser::Quantise(picture, options);
        ASSERT_TRUE(board.image) << board.problem;
        const auto names = ColourNames(*board.image);
        EXPECT_LE(names.size(), std::size_t(cap)) << "cap " << cap;
        EXPECT_TRUE(names.count("White")) << "cap " << cap << ": the most used colour stays";
        // One merge removes one colour, so going from twelve stripes to a cap of 5 must report
        // exactly 7 merges. Other kinds of change may also be in the list and are not counted.
        EXPECT_EQ(std::count_if(board.changes.begin(), board.changes.end(),
                                [](const std::string& change) {
                                    return change.find(" merged into ") != std::string::npos;
                                }),
                  int(stripes.size()) - cap)
            << "cap " << cap;
    }
    // Nine colours is one more than the largest cap accepted in the loop, and it is refused
    // outright rather than lowered to fit.
    QuantiserOptions tooMany = Size(10);
    tooMany.colours = 9;
    EXPECT_FALSE(PictureQuantiser::Quantise(picture, tooMany).image);
}

TEST(PictureQuantiserTest, ASinglePinIslandTakesTheColourAllAroundIt) {
    // An island is a pin with no neighbour of its own colour. The last three cases must come back
    // unchanged because their pins do have one: in "a pin between two colours stays", the blue pin
    // that juts into the red still touches blue on its left.
    const std::map<char, Rgba8> colours{{'b', NamedColour("Blue")}, {'r', NamedColour("Red")}};
    struct Case {
        std::string label;
        std::vector<std::string> picture, board;
    } cases[] = {
        {"inside", {"bbbbb", "bbbbb", "bbrbb", "bbbbb"}, {"bbbbb", "bbbbb", "bbbbb", "bbbbb"}},
        {"on the edge", {"bbrbb", "bbbbb", "bbbbb"}, {"bbbbb", "bbbbb", "bbbbb"}},
        {"in a corner", {"bbbbr", "bbbbb", "bbbbb"}, {"bbbbb", "bbbbb", "bbbbb"}},
        {"two pins are no island", {"bbbbb", "brrbb", "bbbbb"}, {"bbbbb", "brrbb", "bbbbb"}},
        {"a line of one pin stays", {"bbrbb", "bbrbb", "bbrbb"}, {"bbrbb", "bbrbb", "bbrbb"}},
        {"a pin between two colours stays", {"bbrrr", "bbbrr", "bbrrr"},
         {"bbrrr", "bbbrr", "bbrrr"}},
    };
    for (const Case& c : cases) {
        // The size passed below is the row length, so the letters map straight to pins and a
        // difference comes from the island step, not from scaling.
        const LevelImage picture = FromRows(c.picture, colours);
        const QuantisedPicture board =
            PictureQuantiser::Quantise(picture, Size(int(c.picture[0].size())));
        ASSERT_TRUE(board.image) << c.label << ": " << board.problem;
        EXPECT_EQ(board.image->pixels, FromRows(c.board, colours).pixels) << c.label;
    }
}

TEST(PictureQuantiserTest, TheBackgroundIsTheCornerColourReachingTheBorder) {
    // Sky blue around a red ring; inside the ring more sky blue, which is no background.
    const std::map<char, Rgba8> colours{{'s', NamedColour("Sky Blue")}, {'r', NamedColour("Red")},
                                        {'w', NamedColour("White")}};
    // The outer 22 sky-blue pins connect to the corners and turn white. The 6 inside the ring have
    // the same colour but are cut off by red, so replacing by colour alone would wrongly change
    // them too.
    const std::vector<std::string> picture{"sssssss", "srrrrrs", "srsssrs", "srsssrs",
                                           "srrrrrs", "sssssss"};
    QuantiserOptions options = Size(7);
    options.background = NamedColour("White");
    const QuantisedPicture removed = PictureQuantiser::Quantise(FromRows(picture, colours), options);
    ASSERT_TRUE(removed.image) << removed.problem;
    EXPECT_EQ(removed.image->pixels,
              FromRows({"wwwwwww", "wrrrrrw", "wrsssrw", "wrsssrw", "wrrrrrw", "wwwwwww"}, colours)
                  .pixels);
    // With no background chosen, the same picture must pass through untouched, which shows that
    // the replacement happens on request.
    const QuantisedPicture kept = PictureQuantiser::Quantise(FromRows(picture, colours), Size(7));
    ASSERT_TRUE(kept.image);
    EXPECT_EQ(kept.image->pixels, FromRows(picture, colours).pixels);
}

TEST(PictureQuantiserTest, TransparentPixelsBecomeTheBackgroundColour) {
    // A 4 x 4 green square in a clear field. The clear pixels hold zero in their colour channels
    // as well, so ignoring alpha would turn them black instead of the background colour.
    const LevelImage picture = Picture(8, 8, [](int x, int y) {
        return x >= 2 && x < 6 && y >= 2 && y < 6 ? NamedColour("Green") : Rgba8{0, 0, 0, 0};
    });
    // No background is set here, and transparent pixels still have to become something a bead can
    // show: white.
    const QuantisedPicture plain = PictureQuantiser::Quantise(picture, Size(8));
    ASSERT_TRUE(plain.image) << plain.problem;
    EXPECT_EQ(ColourNames(*plain.image), (std::set<std::string>{"White", "Green"}));
    EXPECT_FALSE(plain.image->FirstTransparentPixel());
    QuantiserOptions options = Size(8);
    options.background = NamedColour("Cream");
    const QuantisedPicture cream = PictureQuantiser::Quantise(picture, options);
    ASSERT_TRUE(cream.image) << cream.problem;
    EXPECT_EQ(ColourNames(*cream.image), (std::set<std::string>{"Cream", "Green"}));
}

TEST(PictureQuantiserTest, ARedGreenPairIsSwappedForASafeNeighbourOrRefused) {
    // Red covers 12 of the 20 columns, 120 pins against 80, which decides which of the two colours
    // is kept.
    const LevelImage picture =
        Picture(20, 10, [](int x, int) { return x < 12 ? NamedColour("Red") : NamedColour("Green"); });
    // Confirms the premise: if these two were not alike, the swap and the refusal below would have
    // nothing to act on.
    ASSERT_TRUE(ColourVision::Alike(NamedColour("Red"), NamedColour("Green")));

    // Size leaves visionFix at its default, which swaps rather than refuses.
    const QuantisedPicture swapped = PictureQuantiser::Quantise(picture, Size(20));
    ASSERT_TRUE(swapped.image) << swapped.problem;
    const std::vector<Rgba8> colours = swapped.image->DistinctColours();
    // Still two colours, so the green was replaced by a different one and not folded into the red.
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_FALSE(ColourVision::FirstAlikePair(colours));
    // The more used red stays; the green became the palette colour nearest to it that is safe.
    EXPECT_EQ(NameOf(swapped.image->Pixel(0, 0)), "Red");
    const std::string became = NameOf(swapped.image->Pixel(19, 0));
    EXPECT_NE(became, "Green");
    // Must hold before changes[0] is read.
    ASSERT_EQ(swapped.changes.size(), 1u);
    // Only the start is compared, built from the colour actually found on the board, so the report
    // has to agree with the pins.
    EXPECT_EQ(swapped.changes[0].rfind("Green became " + became + " (Red and Green look alike to ", 0),
              0u)
        << swapped.changes[0];

    QuantiserOptions refuse = Size(20);
    refuse.visionFix = VisionFix::Refuse;
    const QuantisedPicture refused = PictureQuantiser::Quantise(picture, refuse);
    EXPECT_FALSE(refused.image);
    // Taken from ColourVision rather than written out, so the expected message follows whichever
    // deficiency it reports for this pair.
    const std::string deficiency(
        ColourVision::Name(ColourVision::Closest(NamedColour("Red"), NamedColour("Green")).deficiency));
    EXPECT_EQ(refused.problem, "Red and Green look alike to " + deficiency + " vision");
}

}  // namespace
}  // namespace game

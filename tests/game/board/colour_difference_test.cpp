// CIEDE2000 against published reference pairs, and the sRGB to Lab step at its known points.

#include "game/board/colour_difference.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Pair {
    LabColour first, second;
    double expected;
};

TEST(ColourDifferenceTest, Ciede2000MatchesTheReferencePairs) {
    // Pairs from the usual CIEDE2000 test data (hue crossings, neutral and saturated colours).
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Pair& pair : pairs) {
        EXPECT_NEAR(ColourDifference::Ciede2000(pair.first, pair.second), pair.expected, 1e-3);
        EXPECT_NEAR(ColourDifference::Ciede2000(pair.second, pair.first), pair.expected, 1e-3);
    }
}

TEST(ColourDifferenceTest, WhiteBlackAndGreyLieOnTheNeutralAxis) {
    const LabColour white = ColourDifference::ToLab({255, 255, 255, 255});
    const LabColour black = ColourDifference::ToLab({0, 0, 0, 255});
    const LabColour grey = ColourDifference::ToLab({119, 119, 119, 255});
    EXPECT_NEAR(white.L, 100, 0.5);
    EXPECT_NEAR(black.L, 0, 0.5);
    EXPECT_NEAR(grey.L, 50, 1.5);
    for (const LabColour& neutral : {white, black, grey}) {
        EXPECT_NEAR(neutral.a, 0, 0.5);
        EXPECT_NEAR(neutral.b, 0, 0.5);
    }
    const LabColour red = ColourDifference::ToLab({255, 0, 0, 255});
    EXPECT_NEAR(red.L, 54, 1.5);
    EXPECT_GT(red.a, 70);
    EXPECT_GT(red.b, 50);
}

}  // namespace
}  // namespace game

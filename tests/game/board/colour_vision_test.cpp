// Colour-blind vision simulated: greys stay greys, the classic confusions are caught, clearly
// different colours are not.

#include "game/board/colour_vision.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/board/bead_palette.h"
#include "game/board/colour_difference.h"
#include "tests/game/board/named_palette_colour.h"

namespace game {
namespace {

using testing_support::NamedColour;

TEST(ColourVisionTest, GreysLookTheSameToEveryone) {
    for (Deficiency deficiency : {Deficiency::Protan, Deficiency::Deutan, Deficiency::Tritan})
        for (std::uint8_t v : {0, 60, 128, 200, 255}) {
            const Rgba8 grey{v, v, v, 255};
            // The simulated grey is compared with the grey itself. The tolerance of 1.0 leaves
            // room for rounding to whole channel values but not for a visible tint.
            EXPECT_LT(ColourDifference::Ciede2000(ColourVision::Simulate(grey, deficiency), grey),
                      1.0)
                << ColourVision::Name(deficiency) << " " << int(v);
        }
}

TEST(ColourVisionTest, TheKnownConfusionsAreAlikeAndClearPairsAreNot) {
    struct Case {
        std::string_view first, second;
        bool alike;
        Deficiency deficiency;  // the vision that confuses them, when alike
    } cases[] = {
        {"Red", "Green", true, Deficiency::Deutan},
        {"Red", "Dark Green", true, Deficiency::Protan},
        {"Navy", "Purple", true, Deficiency::Protan},
        {"Cream", "Pastel Yellow", true, Deficiency::Tritan},
        {"Blue", "Yellow", false, {}},
        {"White", "Black", false, {}},
        {"Red", "Blue", false, {}},
        {"Yellow", "Orange", false, {}},
    };
    for (const Case& c : cases) {
        // Takes the vision under which the two colours come closest; its difference is printed on
        // failure to show how far a pair lies from the threshold.
        const auto closest = ColourVision::Closest(NamedColour(c.first), NamedColour(c.second));
        EXPECT_EQ(ColourVision::Alike(NamedColour(c.first), NamedColour(c.second)), c.alike)
            << c.first << " and " << c.second << ": " << closest.difference;
        // The clear pairs carry a value-initialised deficiency as a filler, so comparing it would
        // test nothing.
        if (c.alike) {
            EXPECT_EQ(closest.deficiency, c.deficiency) << c.first << " and " << c.second;
        }
        // Everyone else tells them apart.
        EXPECT_GT(ColourDifference::Ciede2000(NamedColour(c.first), NamedColour(c.second)), 10.0);
    }
}

TEST(ColourVisionTest, TheFirstAlikePairIsFoundAmongMany) {
    const std::vector<Rgba8> clear{NamedColour("White"), NamedColour("Black"), NamedColour("Blue"), NamedColour("Yellow")};
    // Four colours make six pairs, and none may count as alike; otherwise the search below could
    // stop at one of them.
    EXPECT_FALSE(ColourVision::FirstAlikePair(clear));
    std::vector<Rgba8> withPair = clear;
    withPair.push_back(NamedColour("Red"));
    withPair.push_back(NamedColour("Green"));
    const auto pair = ColourVision::FirstAlikePair(withPair);
    // An empty result must end the test here, before it is dereferenced. Red was appended before
    // green, and the pair is expected in that list order.
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->first, NamedColour("Red"));
    EXPECT_EQ(pair->second, NamedColour("Green"));
}

}  // namespace
}  // namespace game

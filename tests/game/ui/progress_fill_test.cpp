/*
 * Checks the arithmetic behind the level-complete fill without building a scene: the target for a
 * level index, the text for a percentage, and the colours a palette leaves to choose from. Each
 * test calls static functions directly, so no state passes between them.
 */
#include "game/ui/progress_fill.h"

#include <gtest/gtest.h>

using game::ProgressFill;

TEST(ProgressFillTest, EachPassFillsAThirdMoreAndEveryThirdLevelOverfills) {
    EXPECT_EQ(ProgressFill::TargetAfterPass(0), 34);
    EXPECT_EQ(ProgressFill::TargetAfterPass(1), 68);
    EXPECT_EQ(ProgressFill::TargetAfterPass(2), 102);
    EXPECT_EQ(ProgressFill::TargetAfterPass(5), 102);
    // A plain C++ remainder of -1 by 3 is -1, so a negative index needs wrapping to 2 to land on
    // 102.
    EXPECT_EQ(ProgressFill::TargetAfterPass(-1), 102) << "a tampered index stays in the cycle";
}

TEST(ProgressFillTest, PercentageRoundsHalvesToTheEvenNeighbourAndStopsAt100) {
    struct Case {
        float percent;
        const char* text;
    };
    // Halves go to the even neighbour: 34.5 gives 34 and 35.5 gives 36, while 102 is capped at
    // 100.
    for (const Case& c :
         {Case{34.5f, "%34"}, Case{35.5f, "%36"}, Case{34.0f, "%34"}, Case{33.6f, "%34"},
          Case{0.4f, "%0"}, Case{99.5f, "%100"}, Case{100.8f, "%100"}, Case{102.0f, "%100"}})
        EXPECT_EQ(ProgressFill::PercentageText(c.percent), c.text) << c.percent;
}

TEST(ProgressFillTest, TwoColoursAreKeptEvenBlackAndWhite) {
    using engine::Color;
    EXPECT_EQ(ProgressFill::ColourChoices({Color::Black(), Color::White()}),
              (std::vector<Color>{Color::Black(), Color::White()}));
    EXPECT_EQ(ProgressFill::ColourChoices({Color::Red()}), (std::vector<Color>{Color::Red()}));
}

TEST(ProgressFillTest, ThreeOrMoreColoursLoseOneEachOfBlackWhiteAndRed) {
    using engine::Color;
    const Color nearlyBlack{0.01f, 0, 0, 1};
    EXPECT_EQ(ProgressFill::ColourChoices({Color::Black(), Color::Green(), Color::White()}),
              (std::vector<Color>{Color::Green()}));
    EXPECT_EQ(ProgressFill::ColourChoices(
                  {Color::Red(), Color::Blue(), Color::Red(), nearlyBlack, Color::White()}),
              (std::vector<Color>{Color::Blue(), Color::Red(), nearlyBlack}))
        << "one occurrence each, compared exactly";
    // Nothing survives here, so callers must cope with an empty result.
    EXPECT_TRUE(
        ProgressFill::ColourChoices({Color::Black(), Color::White(), Color::Red()}).empty());
}

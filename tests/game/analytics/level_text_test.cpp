/*
 * Checks that a level number becomes text of at least five digits, with longer numbers kept whole.
 */
#include "game/analytics/level_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

TEST(LevelTextTest, PadsToFiveDigitsAndKeepsTheSignInFront) {
    struct Case {
        int level;
        const char* text;
    };
    // INT_MIN has no positive counterpart in int, so negating it there would overflow; its ten
    // digits must still come out after the sign.
    for (const Case& c :
         {Case{12, "00012"}, Case{0, "00000"}, Case{99999, "99999"}, Case{123456, "123456"},
          Case{-12, "-00012"}, Case{INT_MIN, "-2147483648"}}) {
        EXPECT_EQ(LevelText(c.level), c.text) << c.level;
    }
}

}  // namespace
}  // namespace game

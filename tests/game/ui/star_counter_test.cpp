/*
 * Counts a star label toward its new total in whole steps, with Step returning false once there is
 * nothing left to count.
 */
#include "game/ui/star_counter.h"

#include <gtest/gtest.h>

#include <limits>

using game::StarCounter;

TEST(StarCounterTest, AChangeOfZeroCountsNothing) {
    StarCounter counter(12, 0);
    EXPECT_FALSE(counter.Step());
    EXPECT_EQ(counter.currentStar, 12);
}

TEST(StarCounterTest, StepsAreATenthOfALargeChangeTruncatedTowardZero) {
    EXPECT_EQ(StarCounter(0, 20).increment, 1);
    EXPECT_EQ(StarCounter(0, -20).increment, -1);
    EXPECT_EQ(StarCounter(0, 25).increment, 2);
    EXPECT_EQ(StarCounter(0, -30).increment, -3);
    EXPECT_EQ(StarCounter(0, -29).increment, -2);
}

TEST(StarCounterTest, ARunningCountAtTheIntLimitStopsThere) {
    // One star fits below the limit, so the other four are dropped instead of overflowing.
    StarCounter counter(std::numeric_limits<int>::max() - 1, 5);
    while (counter.Step()) {
    }
    EXPECT_EQ(counter.currentStar, std::numeric_limits<int>::max());
}

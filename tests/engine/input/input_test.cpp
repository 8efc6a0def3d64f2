/*
 * Checks that wheel turns within one frame are summed and that ending the frame clears the sum.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace {

TEST(InputTest, TheWheelsTurnsOfAFrameAddUpAndEndWithTheFrame) {
    engine::Input input;
    EXPECT_EQ(input.scrollDelta(), 0);
    input.Scroll(1);
    input.Scroll(-3);
    EXPECT_EQ(input.scrollDelta(), -2);
    input.EndFrame();
    EXPECT_EQ(input.scrollDelta(), 0);
}

}  // namespace

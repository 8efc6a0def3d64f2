/*
 * Runs a table of frame times and targets through WaitSeconds and compares each wait with the
 * expected one to within a nanosecond.
 */
#include "app/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacerTest, AFrameFasterThanTheTargetWaitsOutTheRestOfItsFrame) {
    struct Case {
        double frameSeconds;
        int target;
        double wait;
    };
    // At 60 a frame lasts about 16.67 ms, so one done in 4 ms waits 12.67 ms.
    const Case cases[] = {
        {0.004, 60, 1.0 / 60 - 0.004},
        {0.004, 120, 1.0 / 120 - 0.004},
        {1.0 / 60, 60, 0},           // on time
        {0.030, 60, 0},              // late: no wait
        {1.0 / 60 - 0.0005, 60, 0},  // too short to sleep
        {0.004, -1, 0},              // the platform's own pace
        {0.004, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameSeconds << " s at " << c.target);
        EXPECT_NEAR(app::FramePacer::WaitSeconds(c.frameSeconds, c.target), c.wait, 1e-9);
    }
}

}  // namespace

/*
 * Steps a run session once and checks that the JSON dump of its game reports the expected frame
 * rate and camera field of view.
 */
#include "app/headless/state_dump.h"

#include <gtest/gtest.h>

#include "app/headless/run_session.h"
#include "support/test_support.h"

namespace {

TEST(StateDumpTest, TellsTheFittedLensAndTheTargetFrameRate) {
    struct Case {
        int platformFrameRate, expected;
    };
    // A platform rate of -1 ends up as 60, while 120 is passed on unchanged.
    for (Case c : {Case{-1, 60}, Case{120, 120}}) {
        SCOPED_TRACE(c.platformFrameRate);
        testing_support::TempDir data;
        app::RunOptions options;
        options.dataDir = data.path().string();
        options.platformFrameRate = c.platformFrameRate;
        app::RunSession run(options);
        run.Step();
        const nlohmann::json dump = app::StateDump::Game(run.session());
        EXPECT_EQ(dump.at("targetFrameRate"), c.expected);
        EXPECT_NEAR(dump.at("cameraFieldOfView").get<double>(), 59.9, 1e-4);
    }
}

}  // namespace

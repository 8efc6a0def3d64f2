/*
 * Runs the rate manager's review routine frame by frame against a local review service whose
 * answers the test chooses. The routine asks for a review, then launches it, and stays alive while
 * the sheet is open. The tests follow it through success, through failure at either step, and
 * through two routines at once, judging by the log and by whether the routine is still running.
 */
#include "game/services/rate/rate_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/scene/game_test_scene.h"
#include "sdk/review/local_review_service.h"

using namespace testing_support;

namespace {

using sdk::ReviewErrorCode;
using Lines = std::vector<std::string>;

// The scene's rate manager on the local review stand-in, which the test steers.
struct RateManagerTest : GameTest {
    // Must stay ahead of the two references below, which are initialised from the scene it builds.
    GameTestScene run{Levels(1)};
    game::RateManager& rate = *run.game().rateManager();
    sdk::LocalReviewService& review = run.scene().GetSystem<sdk::LocalReviewService>();

    // The log is emptied first, so the exact comparisons in the tests see only what was written
    // from this start on.
    engine::RoutineId Start() {
        log->Clear();
        return rate.StartRoutine(rate.ShowRateUI());
    }
};

}  // namespace

TEST_F(RateManagerTest, ASuccessfulRequestShowsTheSheetAndEndsAFrameAfterItCloses) {
    ASSERT_EQ(&game::RateManager::Instance(), &rate) << "the scene's instance is the one found";
    engine::RoutineId routine = Start();
    run.Frames(3);
    ASSERT_TRUE(review.sheet()) << "the request, then the launch, each answered a frame later";
    EXPECT_TRUE(rate.IsRoutineRunning(routine)) << "the launch waits on the sheet";
    review.CloseSheet();
    run.Frames(1);
    EXPECT_TRUE(rate.IsRoutineRunning(routine)) << "one frame more after the launch is done";
    run.Frames(1);
    EXPECT_FALSE(rate.IsRoutineRunning(routine));
    EXPECT_EQ(log->Texts(), Lines{"Review Requested"});
}

// Each failing step writes its one line, with the name of its error code, and ends the routine.
TEST_F(RateManagerTest, EachErrorEndsTheRoutineWithItsOneLine) {
    // Pairs the answers for the two steps with the line expected. Where both are errors, as with
    // RequestRefused and InternalError, only the request's line may appear, because the launch is
    // never reached.
    struct Case {
        ReviewErrorCode request, launch;
        const char* line;
    };
    const Case cases[] = {
        {ReviewErrorCode::ServiceUnavailable, ReviewErrorCode::NoError,
         "Review Error: ServiceUnavailable"},
        {ReviewErrorCode::NetworkError, ReviewErrorCode::NoError, "Review Error: NetworkError"},
        {ReviewErrorCode::RequestRefused, ReviewErrorCode::InternalError,
         "Review Error: RequestRefused"},
        {ReviewErrorCode::InternalError, ReviewErrorCode::NoError, "Review Error: InternalError"},
        {ReviewErrorCode::NoError, ReviewErrorCode::InternalError,
         "LaunchFlowOperation Error: InternalError"},
        {ReviewErrorCode::NoError, ReviewErrorCode::RequestRefused,
         "LaunchFlowOperation Error: RequestRefused"},
        {ReviewErrorCode::NoError, ReviewErrorCode::ServiceUnavailable,
         "LaunchFlowOperation Error: ServiceUnavailable"},
    };
    for (const Case& c : cases) {
        review.SetRequestAnswer(c.request);
        review.SetLaunchAnswer(c.launch);
        engine::RoutineId routine = Start();
        // Four frames are enough for either step to fail and the routine to end. No sheet has to
        // be closed, as none opens after an error.
        run.Frames(4);
        EXPECT_FALSE(rate.IsRoutineRunning(routine)) << c.line;
        EXPECT_FALSE(review.sheet()) << c.line;
        // The opening line is written even when the request fails, so exactly two lines are
        // expected.
        EXPECT_EQ(log->Texts(), (Lines{"Review Requested", c.line}));
    }
}

TEST_F(RateManagerTest, TwoRequestsInQuickSuccessionEachHaveTheirOwnClient) {
    engine::RoutineId first = Start();
    auto firstClient = rate._reviewManager;
    // Started directly and not through Start, which would clear the log and lose the first
    // routine's line; both are counted at the end.
    engine::RoutineId second = rate.StartRoutine(rate.ShowRateUI());
    // No frame has run yet, so each routine creates its client as soon as it is started, before
    // its first wait.
    EXPECT_EQ(review.clientsCreated(), 2);
    EXPECT_NE(rate._reviewManager, firstClient) << "the later client replaces the first";
    run.Frames(3);
    review.CloseSheet();  // both launches wait on the one sheet
    run.Frames(2);
    EXPECT_FALSE(rate.IsRoutineRunning(first));
    EXPECT_FALSE(rate.IsRoutineRunning(second));
    EXPECT_EQ(log->Texts(), (Lines{"Review Requested", "Review Requested"}));
}

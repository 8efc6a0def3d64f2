/*
 * Drives the local review service through its client, one scene frame at a time. A request or
 * launch returns an unfinished operation at once, and the next frame settles it or, for a good
 * launch, opens the sheet. The launch then finishes when the test closes the sheet.
 */
#include "sdk/review/local_review_service.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace sdk {
namespace {

// The scene is declared first because the service is a reference to a system it holds, and the
// client comes from that service.
struct LocalReviewServiceTest : ::testing::Test {
    engine::Scene scene;
    LocalReviewService& service = scene.GetSystem<LocalReviewService>();
    std::shared_ptr<IReviewClient> client = service.CreateClient();

    void Frame() { scene.Frame(1.0 / 60); }
};

TEST_F(LocalReviewServiceTest, AnswersEachStepAFrameAfterItIsAsked) {
    auto request = client->RequestReviewFlow();
    EXPECT_FALSE(request->isDone());
    Frame();
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->result());
    auto launch = client->LaunchReviewFlow(*request->result());
    // Launching only queues the sheet; it opens in the next frame.
    EXPECT_FALSE(service.sheet());
    Frame();
    ASSERT_TRUE(service.sheet());
    EXPECT_EQ(service.sheet()->flowId, request->result()->flowId);
    EXPECT_FALSE(launch->isDone()) << "while the sheet shows";
    service.CloseSheet();
    EXPECT_TRUE(launch->isDone());
    EXPECT_EQ(launch->error(), ReviewErrorCode::NoError);
    EXPECT_FALSE(service.sheet());
}

TEST_F(LocalReviewServiceTest, ALaunchWithAnInfoItDidNotGiveOutIsAnInvalidRequest) {
    // No flow was requested in this test, so no id can be a known one.
    auto launch = client->LaunchReviewFlow(ReviewInfo{42});
    Frame();
    ASSERT_TRUE(launch->isDone());
    EXPECT_EQ(launch->error(), ReviewErrorCode::InvalidRequest);
    EXPECT_FALSE(service.sheet());
}

TEST_F(LocalReviewServiceTest, SteeredAnswersHoldUntilTheSheetIsAskedForAgain) {
    service.SetRequestAnswer(ReviewErrorCode::NetworkError);
    // Two requests in one frame show that the steered answer is not used up by the first.
    auto first = client->RequestReviewFlow(), second = client->RequestReviewFlow();
    Frame();
    EXPECT_EQ(first->error(), ReviewErrorCode::NetworkError);
    EXPECT_EQ(second->error(), ReviewErrorCode::NetworkError);
    EXPECT_FALSE(first->result());
    service.ShowSheets();
    auto third = client->RequestReviewFlow();
    Frame();
    EXPECT_EQ(third->error(), ReviewErrorCode::NoError);
}

TEST(ReviewErrorCode, NamesReadBackAndNoErrorIsNotAnError) {
    for (auto code : {ReviewErrorCode::NoError, ReviewErrorCode::ServiceUnavailable,
                      ReviewErrorCode::InvalidRequest, ReviewErrorCode::NetworkError,
                      ReviewErrorCode::RequestRefused, ReviewErrorCode::InternalError})
        EXPECT_EQ(ParseReviewErrorCode(ReviewErrorName(code)), code) << ReviewErrorName(code);
    // Names match by exact case, and an unknown one gives an empty result.
    EXPECT_FALSE(ParseReviewErrorCode("networkerror"));
    // NoError can be parsed, yet the list of error names leaves it out.
    EXPECT_EQ(ReviewErrorNames(),
              "ServiceUnavailable, InvalidRequest, NetworkError, RequestRefused, InternalError");
}

}  // namespace
}  // namespace sdk

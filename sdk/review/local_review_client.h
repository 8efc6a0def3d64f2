#pragma once
// A client of the local review stand-in: each step is handed to the stand-in that made it.

#include "sdk/review/i_review_client.h"

namespace sdk {

class LocalReviewService;

class LocalReviewClient : public IReviewClient {
public:
    explicit LocalReviewClient(LocalReviewService& service) : service_(service) {}

    std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation<ReviewFlowEnded>> LaunchReviewFlow(
        const ReviewInfo& info) override;

private:
    LocalReviewService& service_;
};

}  // namespace sdk

#pragma once
// A client of the in-app review service: asks it to prepare its review flow, then to launch
// that flow (the service decides whether its rating sheet actually shows).

#include <memory>

#include "sdk/review/review_operation.h"

namespace sdk {

class IReviewClient {
public:
    virtual ~IReviewClient() = default;
    virtual std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation<ReviewFlowEnded>> LaunchReviewFlow(
        const ReviewInfo& info) = 0;
};

}  // namespace sdk

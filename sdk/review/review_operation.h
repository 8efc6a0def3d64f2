#pragma once
// One asynchronous step of the review service (a request or a launch of the review flow): it
// is done once the service answers, with an error code or, for a request, its result.

#include <optional>
#include <utility>

#include "sdk/review/review_error_code.h"

namespace sdk {

template <class Result>
class ReviewOperation {
public:
    bool isDone() const { return done_; }
    ReviewErrorCode error() const { return error_; }
    // Present once the step is done without an error.
    const std::optional<Result>& result() const { return result_; }

    void Succeed(Result result) {
        if (done_) return;
        done_ = true;
        result_ = std::move(result);
    }
    void Fail(ReviewErrorCode error) {
        if (done_) return;
        done_ = true;
        error_ = error;
    }

private:
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    std::optional<Result> result_;
};

// What a successful request hands to the launch: the flow the service prepared.
struct ReviewInfo {
    unsigned long flowId = 0;
};

// What a finished launch yields: nothing about the player's rating.
struct ReviewFlowEnded {};

}  // namespace sdk

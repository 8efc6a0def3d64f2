/*
 * Forwards both review steps to the service it was made by, held by reference, so that service
 * must outlive its clients.
 */
#include "sdk/review/local_review_client.h"

#include "sdk/review/local_review_service.h"

namespace sdk {

std::shared_ptr<ReviewOperation<ReviewInfo>> LocalReviewClient::RequestReviewFlow() {
    return service_.Request();
}

std::shared_ptr<ReviewOperation<ReviewFlowEnded>> LocalReviewClient::LaunchReviewFlow(
    const ReviewInfo& info) {
    return service_.Launch(info);
}

}  // namespace sdk

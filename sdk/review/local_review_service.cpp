/*
 * Queues review requests and launches and answers them at the next Frame. Each step fixes its
 * answer when asked, so steering changes apply to later steps alone. A request that succeeds
 * issues its flow id, and a launch is accepted only with an issued id. Accepted launches wait in
 * waitingOnSheet_ until CloseSheet completes them.
 */
#include "sdk/review/local_review_service.h"

#include <algorithm>

#include "sdk/review/local_review_client.h"

namespace sdk {

std::shared_ptr<IReviewClient> LocalReviewService::CreateClient() {
    ++clientsCreated_;
    return std::make_shared<LocalReviewClient>(*this);
}

void LocalReviewService::ShowSheets() {
    requestAnswer_ = ReviewErrorCode::NoError;
    launchAnswer_ = ReviewErrorCode::NoError;
}

std::shared_ptr<ReviewOperation<ReviewInfo>> LocalReviewService::Request() {
    auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
    // The id is used up even if the request fails: after a failed flow 1 the next request gets 2.
    requests_.push_back({operation, requestAnswer_, nextFlowId_++});
    return operation;
}

std::shared_ptr<ReviewOperation<ReviewFlowEnded>> LocalReviewService::Launch(
    const ReviewInfo& info) {
    auto operation = std::make_shared<ReviewOperation<ReviewFlowEnded>>();
    // Checked now, not in Frame, so an id whose request is still queued does not count; ids stay
    // in issued_, so one may be launched again.
    ReviewErrorCode answer = Issued(info.flowId) ? launchAnswer_ : ReviewErrorCode::InvalidRequest;
    launches_.push_back({operation, answer, info.flowId});
    return operation;
}

bool LocalReviewService::Issued(unsigned long flowId) const {
    return std::find(issued_.begin(), issued_.end(), flowId) != issued_.end();
}

void LocalReviewService::Frame(engine::Scene&) {
    // Answers given now reach their waiters next frame; steps asked for while answering wait
    // for the next pass.
    std::vector<PendingRequest> requests = std::move(requests_);
    std::vector<PendingLaunch> launches = std::move(launches_);
    requests_.clear();
    launches_.clear();
    for (const PendingRequest& request : requests) {
        if (request.answer != ReviewErrorCode::NoError) {
            request.operation->Fail(request.answer);
            continue;
        }
        // Recorded before Succeed, so a launch made in response finds its id issued.
        issued_.push_back(request.flowId);
        request.operation->Succeed(ReviewInfo{request.flowId});
    }
    for (const PendingLaunch& launch : launches) StartLaunch(launch);
}

void LocalReviewService::StartLaunch(const PendingLaunch& launch) {
    if (launch.answer != ReviewErrorCode::NoError) {
        launch.operation->Fail(launch.answer);
        return;
    }
    // A second launch while the sheet shows waits on the same sheet.
    if (!sheet_) sheet_ = ReviewSheet{launch.flowId};
    // Flow 2 launched while the sheet of flow 1 shows leaves the sheet at 1, and closing it
    // completes both.
    waitingOnSheet_.push_back(launch.operation);
}

void LocalReviewService::CloseSheet() {
    sheet_.reset();
    for (const auto& operation : waitingOnSheet_) operation->Succeed(ReviewFlowEnded{});
    waitingOnSheet_.clear();
}

}  // namespace sdk

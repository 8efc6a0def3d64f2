#pragma once
// The local stand-in for the in-app review service, one per scene (made on first use with
// scene.GetSystem<LocalReviewService>()). It answers each step one frame after it is asked, as
// the platform answers later: a request with a review info, a launch by putting its rating
// sheet on screen; the launch is done once the sheet is closed (a front-end draws the sheet and
// closes it when the player taps it, a runner with `review close`). Tests and runner scripts
// steer its answers: an error code for every later request or launch, or the sheet again.

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene_system.h"
#include "sdk/review/i_review_service.h"

namespace engine {
class Scene;
}

namespace sdk {

// The rating sheet on screen and the flow it belongs to.
struct ReviewSheet {
    unsigned long flowId = 0;
};

class LocalReviewService : public engine::SceneSystem, public IReviewService {
public:
    explicit LocalReviewService(engine::Scene&) {}

    std::shared_ptr<IReviewClient> CreateClient() override;

    // Steering: how later requests and launches end (NoError: as on a device with the service).
    void SetRequestAnswer(ReviewErrorCode answer) { requestAnswer_ = answer; }
    void SetLaunchAnswer(ReviewErrorCode answer) { launchAnswer_ = answer; }
    // Both steps succeed again, so a launch shows the sheet.
    void ShowSheets();

    const std::optional<ReviewSheet>& sheet() const { return sheet_; }
    // The player is done with the sheet: it goes and every launch waiting on it is done.
    void CloseSheet();
    int clientsCreated() const { return clientsCreated_; }

    // The steps the stand-in's clients take.
    std::shared_ptr<ReviewOperation<ReviewInfo>> Request();
    std::shared_ptr<ReviewOperation<ReviewFlowEnded>> Launch(const ReviewInfo& info);

    // The answers that are due are given.
    void Frame(engine::Scene& scene) override;

private:
    struct PendingRequest {
        std::shared_ptr<ReviewOperation<ReviewInfo>> operation;
        ReviewErrorCode answer;
        unsigned long flowId;
    };
    struct PendingLaunch {
        std::shared_ptr<ReviewOperation<ReviewFlowEnded>> operation;
        ReviewErrorCode answer;
        unsigned long flowId;
    };

    bool Issued(unsigned long flowId) const;
    void StartLaunch(const PendingLaunch& launch);

    ReviewErrorCode requestAnswer_ = ReviewErrorCode::NoError;
    ReviewErrorCode launchAnswer_ = ReviewErrorCode::NoError;
    std::vector<PendingRequest> requests_;
    std::vector<PendingLaunch> launches_;
    std::vector<std::shared_ptr<ReviewOperation<ReviewFlowEnded>>> waitingOnSheet_;
    std::vector<unsigned long> issued_;
    std::optional<ReviewSheet> sheet_;
    unsigned long nextFlowId_ = 1;
    int clientsCreated_ = 0;
};

}  // namespace sdk

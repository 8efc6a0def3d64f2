#pragma once
// Asks the platform's in-app review service for its rating sheet. The rate-us prompt starts the
// routine on its own component when the player asks to rate the game and when level index 2
// starts. Whether the sheet shows is the service's decision; the game learns nothing of the
// rating. Every failure ends the routine after one debug line; nothing is retried or stored.

#include <memory>

#include "engine/routine/routine.h"
#include "game/shared/singleton.h"

namespace sdk {
class IReviewClient;
class IReviewService;
}  // namespace sdk

namespace game {

class RateManager : public Singleton<RateManager> {
public:
    static constexpr const char* kReviewRequestedLine = "Review Requested";
    static constexpr const char* kReviewErrorLine = "Review Error: ";
    static constexpr const char* kLaunchErrorLine = "LaunchFlowOperation Error: ";

    // The client of the latest request; each request makes its own.
    std::shared_ptr<sdk::IReviewClient> _reviewManager;
    // The platform's service (set by the kit's install step); it outlives the scene's components.
    sdk::IReviewService* reviewService = nullptr;

    // The rating routine; the caller starts it with StartRoutine.
    engine::Routine ShowRateUI();
};

}  // namespace game

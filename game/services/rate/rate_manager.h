#pragma once
// Asks the platform's in-app review service for its rating sheet. The rate-us prompt starts the
// routine on its own component when the player asks to rate the game and when level index 2
// starts. For now the routine only announces the request; the review service is not wired yet.

#include "engine/routine/routine.h"
#include "game/shared/singleton.h"

namespace game {

class RateManager : public Singleton<RateManager> {
public:
    static constexpr const char* kReviewRequestedLine = "Review Requested";

    // The rating routine; the caller starts it with StartRoutine.
    engine::Routine ShowRateUI();
};

}  // namespace game

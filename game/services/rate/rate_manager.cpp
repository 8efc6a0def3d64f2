#include "game/services/rate/rate_manager.h"

#include "engine/log/log.h"

namespace game {

engine::Routine RateManager::ShowRateUI() {
    engine::Log::Info(kReviewRequestedLine);
    co_return;
}

}  // namespace game

/*
 * Brings up the app-events SDK, reports level states to it and lets it stop the game clock.
 * Initialize activates the app at once if the SDK is already up; otherwise it calls Init, and
 * InitCallback does the activation.
 */
#include "game/analytics/facebook_logger.h"

#include "engine/log/log.h"

namespace game {

FacebookLogger::FacebookLogger(std::shared_ptr<sdk::IAppEvents> sdk, engine::Clock& clock)
    : sdk_(std::move(sdk)), clock_(clock) {}

void FacebookLogger::Initialize() {
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    // The handlers hold a weak pointer instead of this, so they do not keep self_ alive and the
    // lock fails after destruction.
    std::weak_ptr<FacebookLogger*> self = self_;
    sdk_->Init(
        [self] {
            if (auto logger = self.lock()) (*logger)->InitCallback();
        },
        [self](bool isGameShown) {
            if (auto logger = self.lock()) (*logger)->OnHideGame(isGameShown);
        });
}

void FacebookLogger::InitCallback() {
    if (sdk_->IsInitialized())
        sdk_->ActivateApp();
    else
        engine::Log::Info("Failed to Initialize the App Events SDK");
}

void FacebookLogger::OnHideGame(bool isGameShown) {
    clock_.SetTimeScale(isGameShown ? 1.0 : 0.0);
}

void FacebookLogger::LogLevelState(int level, Enums::LevelState levelState) {
    sdk::AppEventParameters parameters{{"level", level}};
    if (!sdk_->IsInitialized()) return;
    sdk_->LogAppEvent("level_" + ToString(levelState), std::nullopt, parameters);
}

}  // namespace game

#pragma once
// Back-end for the app-events SDK: the activate-app event once the SDK is initialized, and each
// level state as the app event "level_<state>" with the level as its parameter. Level events
// are dropped while the SDK is not initialized. While the SDK's own screen covers the game,
// the game clock stands still.

#include <memory>
#include <string>

#include "engine/time/clock.h"
#include "game/analytics/i_logger.h"
#include "sdk/analytics/i_app_events.h"

namespace game {

class FacebookLogger : public ILogger {
public:
    FacebookLogger(std::shared_ptr<sdk::IAppEvents> sdk, engine::Clock& clock);

    void Initialize() override;
    void InitCallback();
    void OnHideGame(bool isGameShown);

    void LogAd(Enums::AdType adType, Enums::AdAction adAction,
               const std::string& adPlacement) override {}
    void LogLevelState(int level, Enums::LevelState levelState) override;
    void LogPurchase(const std::string& currency, float amount, const std::string& itemCategory,
                     const std::string& itemId, const std::string& cartType) override {}
    void LogCustomEvent(const std::string& parameter,
                        const std::vector<std::string>& args) override {}

private:
    std::shared_ptr<sdk::IAppEvents> sdk_;
    engine::Clock& clock_;
    // The SDK keeps the handlers; they do nothing once this back-end is gone.
    std::shared_ptr<FacebookLogger*> self_ = std::make_shared<FacebookLogger*>(this);
};

}  // namespace game

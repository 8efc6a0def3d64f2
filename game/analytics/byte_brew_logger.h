#pragma once
// Back-end for the custom-event analytics SDK: ad events as the custom event "Ad" (and, for a
// shown ad, the SDK's ad event), level progress as progression events in the "Level"
// environment, and custom events with their parameters joined by ";".

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/analytics/i_logger.h"
#include "sdk/analytics/i_custom_event_analytics.h"

namespace game {

class ByteBrewLogger : public ILogger {
public:
    // `currentLevelIndex` reads the level catalogue's current level when an ad event is logged.
    ByteBrewLogger(std::shared_ptr<sdk::ICustomEventAnalytics> sdk,
                   std::function<int()> currentLevelIndex);

    // Empty for `restart`, which sends no progression event.
    static std::optional<sdk::ProgressionType> ProgressionFor(Enums::LevelState levelState);
    static std::string JoinParameters(const std::vector<std::string>& args);

    void Initialize() override;
    void LogAd(Enums::AdType adType, Enums::AdAction adAction,
               const std::string& adPlacement) override;
    void LogLevelState(int level, Enums::LevelState levelState) override;
    void LogPurchase(const std::string& currency, float amount, const std::string& itemCategory,
                     const std::string& itemId, const std::string& cartType) override {}
    void LogCustomEvent(const std::string& parameter,
                        const std::vector<std::string>& args) override;

private:
    std::shared_ptr<sdk::ICustomEventAnalytics> sdk_;
    std::function<int()> currentLevelIndex_;
};

}  // namespace game

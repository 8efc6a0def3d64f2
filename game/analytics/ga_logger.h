#pragma once
// Back-end for the progression-analytics SDK: level progress as progression events under the
// app's version, purchases as business events in hundredths of the currency unit.

#include <memory>
#include <optional>
#include <string>

#include "game/analytics/i_logger.h"
#include "sdk/analytics/i_progression_analytics.h"

namespace game {

class GALogger : public ILogger {
public:
    GALogger(std::shared_ptr<sdk::IProgressionAnalytics> sdk, std::string appVersion);

    // Empty for `restart`, which sends no progression event.
    static std::optional<sdk::ProgressionStatus> StatusFor(Enums::LevelState levelState);
    // The amount in hundredths, rounded to the nearest whole number (4.99 -> 499).
    static int Hundredths(float amount);

    void Initialize() override;
    void LogAd(Enums::AdType adType, Enums::AdAction adAction,
               const std::string& adPlacement) override {}
    void LogLevelState(int level, Enums::LevelState levelState) override;
    void LogPurchase(const std::string& currency, float amount, const std::string& itemCategory,
                     const std::string& itemId, const std::string& cartType) override;
    void LogCustomEvent(const std::string& parameter,
                        const std::vector<std::string>& args) override {}

private:
    std::shared_ptr<sdk::IProgressionAnalytics> sdk_;
    std::string appVersion_;
};

}  // namespace game

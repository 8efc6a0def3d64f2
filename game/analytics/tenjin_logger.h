#pragma once
// Back-end for the install-attribution SDK: connects once at start-up with the app's API key
// (a build setting) and reports ad revenue; it sends no events of its own.

#include <memory>
#include <string>

#include "game/analytics/i_logger.h"
#include "sdk/analytics/i_install_attribution.h"

namespace game {

class TenjinLogger : public ILogger {
public:
    TenjinLogger(std::shared_ptr<sdk::IInstallAttribution> sdk, std::string apiKey);

    void Initialize() override;
    void LogAd(Enums::AdType adType, Enums::AdAction adAction,
               const std::string& adPlacement) override {}
    void LogLevelState(int level, Enums::LevelState levelState) override {}
    void LogPurchase(const std::string& currency, float amount, const std::string& itemCategory,
                     const std::string& itemId, const std::string& cartType) override {}
    void LogCustomEvent(const std::string& parameter,
                        const std::vector<std::string>& args) override {}

private:
    std::shared_ptr<sdk::IInstallAttribution> sdk_;
    std::string apiKey_;
};

}  // namespace game

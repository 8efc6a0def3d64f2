/*
 * Fetches the attribution instance for the stored API key, sets its app store type before
 * connecting, then subscribes to ad impressions.
 */
#include "game/analytics/tenjin_logger.h"

namespace game {

TenjinLogger::TenjinLogger(std::shared_ptr<sdk::IInstallAttribution> sdk, std::string apiKey)
    : sdk_(std::move(sdk)), apiKey_(std::move(apiKey)) {}

void TenjinLogger::Initialize() {
    sdk::IAttributionInstance& attribution = sdk_->GetInstance(apiKey_);
    attribution.SetAppStoreType(sdk::AppStoreType::googleplay);
    attribution.Connect();
    attribution.SubscribeAdImpressions();
}

}  // namespace game

/*
 * Sets the variant name to control at start and passes each remote-config notification of the
 * progression SDK to the text rule. The notification changes ad settings only; currentABName keeps
 * its value.
 */
#include "game/ads/remote/ga_ab_manager.h"

#include "game/ads/remote/remote_ad_settings.h"
#include "sdk/analytics/analytics_sdks.h"

namespace game {

void GA_AB_Manager::OnStart() {
    currentABName = kControlVariant;
    sdk_ = scene().GetSystem<sdk::AnalyticsSdks>().progression();
    handler_ = sdk_->SubscribeRemoteConfigsUpdated([this] { MyOnRemoteConfigsUpdateFunction(); });
}

// The handler captures this, so it has to be removed before the component is gone.
void GA_AB_Manager::OnDestroy() {
    if (handler_ && sdk_) sdk_->UnsubscribeRemoteConfigsUpdated(*handler_);
    handler_.reset();
}

void GA_AB_Manager::MyOnRemoteConfigsUpdateFunction() {
    ChangeSetting();
}

void GA_AB_Manager::ChangeSetting() {
    RemoteAdSettings(*this, [this](const std::string& key, const std::string& fallback) {
        return sdk_->GetRemoteConfigValueAsText(key, fallback);
    }).ApplyTextRule();
}

}  // namespace game

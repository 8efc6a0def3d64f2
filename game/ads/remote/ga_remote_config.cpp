/*
 * Follows the progression SDK's remote-config notifications between start and destruction. Each
 * one reads the values as text and hands them to the number rule, so -1 has a meaning of its own
 * here, unlike in the text rule.
 */
#include "game/ads/remote/ga_remote_config.h"

#include "engine/scene/scene.h"
#include "game/ads/remote/remote_ad_settings.h"
#include "sdk/analytics/analytics_sdks.h"

namespace game {

void GA_RemoteConfig::OnStart() {
    sdk_ = scene().GetSystem<sdk::AnalyticsSdks>().progression();
    handler_ = sdk_->SubscribeRemoteConfigsUpdated([this] { MyOnRemoteConfigsUpdateFunction(); });
}

void GA_RemoteConfig::OnDestroy() {
    if (handler_ && sdk_) sdk_->UnsubscribeRemoteConfigsUpdated(*handler_);
    handler_.reset();
}

void GA_RemoteConfig::MyOnRemoteConfigsUpdateFunction() {
    RemoteAdSettings(*this, [this](const std::string& key, const std::string& fallback) {
        return sdk_->GetRemoteConfigValueAsText(key, fallback);
    }).ApplyNumberRule();
}

}  // namespace game

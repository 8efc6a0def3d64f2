/*
 * Applies remote ad settings from the custom-event SDK. Control passes from the hub's initialized
 * flag to the registration, which repeats itself through Invoke until the SDK is ready, and from
 * then on each notification runs ConfigUpdateCallback.
 */
#include "game/ads/remote/bb_remote_config.h"

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/ads/remote/remote_ad_settings.h"
#include "game/analytics/log_manager.h"
#include "sdk/analytics/analytics_sdks.h"

namespace game {

void BB_RemoteConfig::OnCreate() {
    sdk_ = scene().GetSystem<sdk::AnalyticsSdks>().customEvents();
    SubscribeListeners();
}

// Clearing the flag before registering keeps a later disable and enable from registering again on
// its account.
void BB_RemoteConfig::OnEnable() {
    enableStepDone_ = true;
    if (!registerWhenEnabled_) return;
    registerWhenEnabled_ = false;
    RegisterConfigListener();
}

// Both the hub subscription and the SDK handler capture this, so they must go before the component
// does. handler_ is empty if the SDK never became ready.
void BB_RemoteConfig::OnDestroy() {
    subscriptions_.Clear();
    if (handler_ && sdk_) sdk_->UnregisterRemoteConfigsUpdated(*handler_);
    handler_.reset();
}

void BB_RemoteConfig::SubscribeListeners() {
    LogManager& hub = LogManager::Instance(scene());
    subscriptions_.Add(hub.isInitialized.Subscribe([this](const bool& initialized) {
        if (!initialized) return;
        if (enableStepDone_)
            RegisterConfigListener();
        else
            registerWhenEnabled_ = true;
    }));
}

void BB_RemoteConfig::RegisterConfigListener() {
    engine::Log::Info("Registering the remote config listener");
    if (sdk_->IsInitialized()) {
        handler_ = sdk_->RegisterRemoteConfigsUpdated([this] { ConfigUpdateCallback(); });
        return;
    }
    engine::Log::Info("Custom event analytics not initialized yet; trying again in 3 s");
    Invoke("RegisterConfigListener", [this] { RegisterConfigListener(); }, kRetrySeconds);
}

void BB_RemoteConfig::ConfigUpdateCallback() {
    RemoteAdSettings(*this, [this](const std::string& key, const std::string& fallback) {
        return sdk_->GetRemoteConfigValue(key, fallback);
    }).ApplyNumberRule();
}

}  // namespace game

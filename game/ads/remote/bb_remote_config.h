#pragma once
// Reads the remote configuration of the custom-event analytics SDK (number rule, see
// RemoteAdSettings). It waits for the logging hub to be initialized, then for the SDK's library
// to be ready (asking again every 3 s of game time), then registers for the SDK's
// remote-configs-updated notifications and applies the values at each one.
// Lives on the ad manager's object, beside the audio ads it tunes.

#include <memory>
#include <optional>

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "sdk/analytics/i_custom_event_analytics.h"

namespace game {

class BB_RemoteConfig : public engine::Component {
public:
    // Seconds between two tries while the SDK is not ready.
    static constexpr double kRetrySeconds = 3;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Follows the hub's isInitialized: each time it is true, RegisterConfigListener runs.
    void SubscribeListeners();
    void RegisterConfigListener();
    void ConfigUpdateCallback();

private:
    std::shared_ptr<sdk::ICustomEventAnalytics> sdk_;
    std::optional<sdk::RemoteConfigsHandlerId> handler_;
    engine::SubscriptionBag subscriptions_;
    // A component not yet enabled can delay no call: a hub already initialized at creation
    // has the first registration wait for the enable step, so its retries can be delayed.
    bool enableStepDone_ = false;
    bool registerWhenEnabled_ = false;
};

}  // namespace game

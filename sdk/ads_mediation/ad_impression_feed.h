#pragma once
// The paid ad impressions of the scene's ad-mediation SDKs, every format on one event, for the
// analytics SDKs that report ad revenue. Impressions arrive on whatever thread the mediation
// SDK delivers its events on. The event is shared, so SDKs relayed to it and handlers
// subscribed to it may outlive the scene and its systems.

#include <memory>

#include "engine/scene/scene_system.h"
#include "sdk/ads_mediation/ads_mediation_events.h"
#include "sdk/ads_mediation/i_ads_mediation_sdk.h"
#include "sdk/ads_mediation/sdk_event.h"

namespace engine {
class Scene;
}

namespace sdk {

class AdImpressionFeed : public engine::SceneSystem {
public:
    explicit AdImpressionFeed(engine::Scene&) {}

    // Passes on every revenue-paid event of `sdk` (banner, MREC, interstitial, rewarded) for as
    // long as the returned connection lives.
    [[nodiscard]] EventConnection Relay(IAdsMediationSdk& sdk) const;

    const std::shared_ptr<AdImpressionEvent>& impressions() const { return impressions_; }

private:
    std::shared_ptr<AdImpressionEvent> impressions_ = std::make_shared<AdImpressionEvent>();
};

}  // namespace sdk

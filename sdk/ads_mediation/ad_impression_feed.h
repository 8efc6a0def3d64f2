#pragma once
// The paid ad impressions of the scene's ad-mediation SDKs, every format on one event, for the
// analytics SDKs that report ad revenue. Impressions arrive on whatever thread the mediation
// SDK delivers its events on. The event is shared, so SDKs relayed to it and handlers
// subscribed to it may outlive the scene and its systems. Any SDK behind the mediation
// interface may be relayed; one relayed by several holders (the ad manager and the stand-ins'
// driver) is passed on once.

#include <map>
#include <memory>
#include <mutex>
#include <vector>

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
    // long as one of the connections returned for it lives.
    [[nodiscard]] EventConnection Relay(IAdsMediationSdk& sdk) const;

    const std::shared_ptr<AdImpressionEvent>& impressions() const { return impressions_; }

private:
    // The relays per SDK, counted by holder.
    struct Relays {
        struct Entry {
            int holders = 0;
            std::vector<EventConnection> connections;
        };
        std::mutex mutex;
        std::map<const IAdsMediationSdk*, Entry> bySdk;
    };

    std::shared_ptr<AdImpressionEvent> impressions_ = std::make_shared<AdImpressionEvent>();
    std::shared_ptr<Relays> relays_ = std::make_shared<Relays>();
};

}  // namespace sdk

#pragma once
// The stand-in's banner or MREC views (one format per set), keyed by ad unit. A view loads when
// it is created (and again when shown after a failed load); a visible, loaded view pays one
// impression at once and one per refresh interval until it is hidden. Not thread-safe; the
// stand-in calls it under its lock.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdk/ads_mediation/ad_inventory.h"
#include "sdk/ads_mediation/ad_overlay.h"
#include "sdk/ads_mediation/ad_timeline.h"
#include "sdk/ads_mediation/ads_mediation_events.h"
#include "sdk/ads_mediation/event_delivery_thread.h"
#include "sdk/ads_mediation/local_ads_mediation_options.h"

namespace sdk {

class AdViewSet {
public:
    AdViewSet(AdFormat format, AdViewEvents& events, AdTimeline& timeline,
              EventDeliveryThread& delivery, AdInventory& inventory,
              const LocalAdsMediationOptions& options);

    // sdkReady: the SDK has finished its start-up (loads fail before).
    void Create(const std::string& adUnitId, AdViewPosition position, bool sdkReady);
    void Show(const std::string& adUnitId, bool sdkReady);
    void Hide(const std::string& adUnitId);
    void Destroy(const std::string& adUnitId) { views_.erase(adUnitId); }
    // A tap on every view on screen.
    void Click();
    void AppendOnScreen(std::vector<AdViewOnScreen>& shown) const;

private:
    struct View {
        AdViewPosition position = AdViewPosition::BottomCenter;
        bool loading = false;
        bool loaded = false;
        bool visible = false;
        std::uint64_t impressionChain = 0;  // a newer chain ends the older one
    };

    void Load(const std::string& adUnitId, bool sdkReady);
    void FinishLoad(const std::string& adUnitId, bool doomed);
    void StartImpressions(const std::string& adUnitId);
    void PayImpression(const std::string& adUnitId, std::uint64_t chain);

    AdFormat format_;
    AdViewEvents& events_;
    AdTimeline& timeline_;
    EventDeliveryThread& delivery_;
    AdInventory& inventory_;
    const LocalAdsMediationOptions& options_;
    std::map<std::string, View> views_;
};

}  // namespace sdk

/*
 * Runs the views of one format, keyed by ad unit id, through loading, showing and paid
 * impressions. Loads and refreshes wait on the timeline, and their results go out through the
 * delivery thread. Impressions start once a view is both loaded and visible, whichever comes last,
 * so both Show and FinishLoad can start them.
 */
#include "sdk/ads_mediation/ad_view_set.h"

namespace sdk {

AdViewSet::AdViewSet(AdFormat format, AdViewEvents& events, AdTimeline& timeline,
                     EventDeliveryThread& delivery, AdInventory& inventory,
                     const LocalAdsMediationOptions& options)
    : format_(format),
      events_(events),
      timeline_(timeline),
      delivery_(delivery),
      inventory_(inventory),
      options_(options) {}

void AdViewSet::Create(const std::string& adUnitId, AdViewPosition position, bool sdkReady) {
    // Must be asked before the next line, which inserts the entry. Creating an existing view again
    // only moves it.
    bool isNew = !views_.contains(adUnitId);
    views_[adUnitId].position = position;
    if (isNew) Load(adUnitId, sdkReady);
}

void AdViewSet::Show(const std::string& adUnitId, bool sdkReady) {
    auto found = views_.find(adUnitId);
    if (found == views_.end() || found->second.visible) return;
    View& view = found->second;
    view.visible = true;
    // A view still loading needs nothing here, as FinishLoad sees it is visible; one whose load
    // failed is tried again.
    if (view.loaded)
        StartImpressions(adUnitId);
    else if (!view.loading)
        Load(adUnitId, sdkReady);
}

void AdViewSet::Hide(const std::string& adUnitId) {
    auto found = views_.find(adUnitId);
    if (found == views_.end()) return;
    found->second.visible = false;
    // Makes the pending refresh stale. Shown as chain 1, hidden (2) and shown again (3), the timer
    // still holding 1 stops, so a quick hide and show does not leave two chains paying.
    ++found->second.impressionChain;
}

void AdViewSet::Load(const std::string& adUnitId, bool sdkReady) {
    if (!sdkReady) {
        delivery_.Raise(events_.loadFailed, adUnitId,
                        AdError{NotInitialized, "SDK not initialized"});
        return;
    }
    views_[adUnitId].loading = true;
    // Taken at the request, not at completion, so the forced failure hits this load even if others
    // are pending.
    bool doomed = inventory_.TakeFailNextLoad();
    timeline_.After(options_.loadDelay, [this, adUnitId, doomed] { FinishLoad(adUnitId, doomed); });
}

void AdViewSet::FinishLoad(const std::string& adUnitId, bool doomed) {
    auto found = views_.find(adUnitId);
    if (found == views_.end()) return;  // destroyed meanwhile
    View& view = found->second;
    view.loading = false;
    if (auto error = inventory_.LoadOutcome(adUnitId, doomed)) {
        delivery_.Raise(events_.loadFailed, adUnitId, *error);
        return;
    }
    view.loaded = true;
    delivery_.Raise(events_.loaded, adUnitId, inventory_.Info(format_, adUnitId));
    if (view.visible) StartImpressions(adUnitId);
}

void AdViewSet::StartImpressions(const std::string& adUnitId) {
    PayImpression(adUnitId, ++views_[adUnitId].impressionChain);
}

void AdViewSet::PayImpression(const std::string& adUnitId, std::uint64_t chain) {
    auto found = views_.find(adUnitId);
    if (found == views_.end() || found->second.impressionChain != chain || !found->second.visible)
        return;
    AdInfo info = inventory_.Info(format_, adUnitId);
    info.revenue = AdInventory::Revenue(format_);
    delivery_.Raise(events_.revenuePaid, adUnitId, info);
    // Each impression schedules the next under the same chain number; with an interval of 30, one
    // paid at 5 is followed by one at 35. An interval of 0 or less pays once per showing.
    if (options_.viewRefreshInterval > 0)
        timeline_.After(options_.viewRefreshInterval,
                        [this, adUnitId, chain] { PayImpression(adUnitId, chain); });
}

// Acts on every view on screen, reporting the click, then the expansion and collapse, in that
// order.
void AdViewSet::Click() {
    for (const auto& [adUnitId, view] : views_) {
        if (!view.visible || !view.loaded) continue;
        AdInfo info = inventory_.Info(format_, adUnitId);
        delivery_.Raise(events_.clicked, adUnitId, info);
        delivery_.Raise(events_.expanded, adUnitId, info);
        delivery_.Raise(events_.collapsed, adUnitId, info);
    }
}

void AdViewSet::AppendOnScreen(std::vector<AdViewOnScreen>& shown) const {
    for (const auto& [adUnitId, view] : views_)
        if (view.visible && view.loaded)
            shown.push_back(AdViewOnScreen{format_, view.position, inventory_.Title(format_)});
}

}  // namespace sdk

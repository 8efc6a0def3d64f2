/*
 * Sorts event texts by the tokens they contain and turns three into ad manager calls: hidden
 * interstitial, approved reward and hidden rewarded ad. Other texts are logged and lead to
 * nothing.
 */
#include "game/ads/applovin_ads_event_listener.h"

#include "engine/log/log.h"
#include "game/ads/ad_manager.h"

namespace game {

namespace {

// Matches anywhere in the text, so details around the token do not matter.
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// May return null, so callers must test the result; the event is then lost, not queued.
AdManager* Ads() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) engine::Log::Warning("Ad event dropped: no ad manager");
    return ads;
}

}  // namespace

// The first rule that matches decides; the order matters ("HIDDENINTER" before the load rules).
void ApplovinAdsEventListener::onAppLovinEventReceived(const std::string& ev) {
    engine::Log::Info("EVENT RECIEVED:" + ev);
    if (Contains(ev, "DISPLAYEDINTER")) return;
    if (Contains(ev, "HIDDENINTER")) {
        if (AdManager* ads = Ads()) ads->OnInterstatialAdClosed();
        return;
    }
    if (Contains(ev, "LOADEDINTER") || ev == "LOADINTERFAILED") return;
    if (Contains(ev, "REWARDAPPROVEDINFO")) {
        if (AdManager* ads = Ads()) ads->OnRewardedClosed(true);
        engine::Log::Info("Reward Approved Sucesss");
        return;
    }
    if (Contains(ev, "LOADEDREWARDED") || Contains(ev, "LOADREWARDEDFAILED")) return;
    if (Contains(ev, "HIDDENREWARDED")) {
        if (AdManager* ads = Ads()) ads->OnRewardedClosed(false);
    }
}

}  // namespace game

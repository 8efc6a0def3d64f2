/*
 * Forwards an SDK's four revenue-paid events to the shared event, subscribing for the first holder
 * and unsubscribing when the last one lets go, so a second holder adds a count, not a second
 * report.
 */
#include "sdk/ads_mediation/ad_impression_feed.h"

#include <string>
#include <vector>

namespace sdk {

EventConnection AdImpressionFeed::Relay(IAdsMediationSdk& sdk) const {
    std::lock_guard lock(relays_->mutex);
    Relays::Entry& entry = relays_->bySdk[&sdk];
    if (entry.holders++ == 0) {
        // Captures the event itself rather than this feed, so forwarding still works once the feed
        // is gone.
        auto passOn = [impressions = impressions_](const std::string&, const AdInfo& info) {
            impressions->Raise(info);
        };
        entry.connections.push_back(sdk.bannerEvents().revenuePaid.Subscribe(passOn));
        entry.connections.push_back(sdk.mrecEvents().revenuePaid.Subscribe(passOn));
        entry.connections.push_back(sdk.interstitialEvents().revenuePaid.Subscribe(passOn));
        entry.connections.push_back(sdk.rewardedAdEvents().revenuePaid.Subscribe(passOn));
    }
    std::weak_ptr<Relays> weak = relays_;
    const IAdsMediationSdk* key = &sdk;
    return EventConnection([weak, key] {
        auto relays = weak.lock();
        if (!relays) return;
        // Filled under the lock but destroyed after it is released, so disconnecting does not run
        // while the mutex is held.
        std::vector<EventConnection> dropped;
        {
            std::lock_guard lock(relays->mutex);
            auto found = relays->bySdk.find(key);
            if (found == relays->bySdk.end() || --found->second.holders > 0) return;
            dropped = std::move(found->second.connections);
            relays->bySdk.erase(found);
        }
    });
}

}  // namespace sdk

#include "sdk/ads_mediation/ad_impression_feed.h"

#include <string>
#include <vector>

namespace sdk {

EventConnection AdImpressionFeed::Relay(IAdsMediationSdk& sdk) const {
    auto passOn = [impressions = impressions_](const std::string&, const AdInfo& info) {
        impressions->Raise(info);
    };
    auto connections = std::make_shared<std::vector<EventConnection>>();
    connections->push_back(sdk.bannerEvents().revenuePaid.Subscribe(passOn));
    connections->push_back(sdk.mrecEvents().revenuePaid.Subscribe(passOn));
    connections->push_back(sdk.interstitialEvents().revenuePaid.Subscribe(passOn));
    connections->push_back(sdk.rewardedAdEvents().revenuePaid.Subscribe(passOn));
    return EventConnection([connections] {
        for (auto& connection : *connections) connection.Disconnect();
    });
}

}  // namespace sdk

#pragma once
// The per-format event groups of the ad-mediation SDK. Every event names the ad unit first.

#include <string>

#include "sdk/ads_mediation/ad_info.h"
#include "sdk/ads_mediation/sdk_event.h"

namespace sdk {

// Banner and MREC views.
struct AdViewEvents {
    SdkEvent<std::string, AdInfo> loaded;
    SdkEvent<std::string, AdError> loadFailed;
    SdkEvent<std::string, AdInfo> clicked;
    SdkEvent<std::string, AdInfo> revenuePaid;
    SdkEvent<std::string, AdInfo> expanded;
    SdkEvent<std::string, AdInfo> collapsed;
};

// Interstitials.
struct FullScreenAdEvents {
    SdkEvent<std::string, AdInfo> loaded;
    SdkEvent<std::string, AdError> loadFailed;
    SdkEvent<std::string, AdInfo> displayed;
    SdkEvent<std::string, AdError, AdInfo> displayFailed;
    SdkEvent<std::string, AdInfo> clicked;
    SdkEvent<std::string, AdInfo> hidden;
    SdkEvent<std::string, AdInfo> revenuePaid;
};

// Rewarded ads: a full-screen ad that may earn its reward before it is hidden.
struct RewardedAdEvents : FullScreenAdEvents {
    SdkEvent<std::string, AdReward, AdInfo> rewardReceived;
};

// A paid impression of any format, as one event (AdImpressionFeed).
using AdImpressionEvent = SdkEvent<AdInfo>;

}  // namespace sdk

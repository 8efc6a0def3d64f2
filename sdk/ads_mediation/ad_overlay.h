#pragma once
// What the local ad-mediation stand-in has on screen, for a front-end to draw: the full-screen
// ad (if any) and the banner and MREC views.

#include <string>
#include <vector>

#include "sdk/ads_mediation/ad_info.h"

namespace sdk {

struct AdOverlay {
    AdFormat format = AdFormat::Interstitial;
    std::string title;
    // The close button works (an interstitial after its first seconds; a rewarded ad always,
    // early closing forfeits the reward).
    bool canClose = false;
    double secondsUntilClosable = 0;  // interstitial
    double rewardSecondsLeft = 0;     // rewarded, 0 once the reward is earned
    bool rewardEarned = false;
};

struct AdViewOnScreen {
    AdFormat format = AdFormat::Banner;
    AdViewPosition position = AdViewPosition::BottomCenter;
    std::string title;
};

}  // namespace sdk

#pragma once
// Tuning of the local ad-mediation stand-in: how long start-up and loads take, how often a
// load is filled, how long full-screen ads keep the player. Times are seconds on the clock
// that ticks the stand-in.

#include <cstdint>

#include "sdk/ads_mediation/ad_fault.h"

namespace engine {
class Settings;
}

namespace sdk {

struct LocalAdsMediationOptions {
    double initializeDelay = 1.0;
    double loadDelay = 2.0;
    // Share of loads that get an ad: 1 always, 0 never.
    double fillRate = 1.0;
    double interstitialClosableAfter = 5.0;
    double rewardedDuration = 15.0;
    // A visible, loaded banner or MREC pays one impression when shown and one per refresh.
    double viewRefreshInterval = 30.0;
    std::uint32_t seed = 1;
    // How shown full-screen ads misbehave (see AdFault); late answers come lateBy seconds late.
    AdFault fault = AdFault::none;
    double lateBy = 12.0;

    // Reads the "ads.mediation.*" keys; missing keys (and an unknown fault) keep the defaults.
    static LocalAdsMediationOptions FromSettings(const engine::Settings& settings);
};

}  // namespace sdk

#include "sdk/ads_mediation/local_ads_mediation_options.h"

#include <algorithm>

#include "engine/io/settings.h"

namespace sdk {

namespace {
// Maps -3 to 0, and NaN to 0 as well: 0.0 < NaN is false, so std::max returns its first argument.
double NonNegative(double value) {
    return std::max(0.0, value);
}
}  // namespace

LocalAdsMediationOptions LocalAdsMediationOptions::FromSettings(const engine::Settings& settings) {
    LocalAdsMediationOptions options;
    options.initializeDelay =
        NonNegative(settings.GetDouble("ads.mediation.initializeDelay", options.initializeDelay));
    options.loadDelay =
        NonNegative(settings.GetDouble("ads.mediation.loadDelay", options.loadDelay));
    // A probability, so it is capped at both ends: 1.5 becomes 1.
    options.fillRate =
        std::clamp(settings.GetDouble("ads.mediation.fillRate", options.fillRate), 0.0, 1.0);
    options.interstitialClosableAfter = NonNegative(settings.GetDouble(
        "ads.mediation.interstitialClosableAfter", options.interstitialClosableAfter));
    options.rewardedDuration =
        NonNegative(settings.GetDouble("ads.mediation.rewardedDuration", options.rewardedDuration));
    options.fault =
        AdFaultFromName(settings.GetString("ads.mediation.fault", "none")).value_or(options.fault);
    options.lateBy = NonNegative(settings.GetDouble("ads.mediation.lateBy", options.lateBy));
    return options;
}

}  // namespace sdk

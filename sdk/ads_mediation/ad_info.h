#pragma once
// What the ad-mediation SDK's events carry: the ad, an error, a reward, the start-up result.

#include <string>
#include <string_view>

namespace sdk {

enum class AdFormat { Banner, Mrec, Interstitial, Rewarded };

// The format's name as declared ("Banner", "Mrec", ...).
std::string_view ToString(AdFormat format);

// Where a banner or MREC view sits on the screen.
enum class AdViewPosition { TopCenter, Centered, BottomCenter };

struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Banner;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // in US dollars, for revenue-paid events
};

// Error codes of load and display failures.
enum AdErrorCode : int {
    NoFill = 204,
    NotInitialized = -1,
    InvalidAdUnitId = -2,
    InternalError = -3,
    AdNotReady = -4,
    FullScreenAdAlreadyShowing = -5,
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
    // No SDK key was given: test ads are served for any ad unit.
    bool isTestMode = false;
};

}  // namespace sdk

#pragma once
// The mediation service's SDK key and ad units of this build, read from the settings (each key
// can be overridden by its BEADS_* environment variable). Left empty, the SDK runs in test mode.
// The values are never written to the log; a malformed one is reported by its key alone.

#include <string>

namespace engine {
class Settings;
}

namespace game {

struct MaxAdsUnits {
    std::string sdkKey;
    std::string bannerAdUnitId;
    std::string mrecAdUnitId;
    std::string interstatialAdUnitId;
    std::string rewardedAdUnitId;

    static MaxAdsUnits FromSettings(const engine::Settings& settings);
};

}  // namespace game

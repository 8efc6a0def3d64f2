#pragma once
// Which loads the stand-in fills: test mode or not, the fill rate, a forced failure, and the
// ad details its events carry. Not thread-safe; the stand-in calls it under its lock.

#include <optional>
#include <random>
#include <string>

#include "sdk/ads_mediation/ad_info.h"

namespace sdk {

class AdInventory {
public:
    AdInventory(double fillRate, std::uint32_t seed);

    bool testMode() const { return testMode_; }
    void SetTestMode(bool testMode) { testMode_ = testMode; }
    void SetFillRate(double rate);
    void FailNextLoad() { failNextLoad_ = true; }

    // Called when a load is asked for: true when it is the one that must fail.
    bool TakeFailNextLoad();
    // The answer to a load when it completes; no error means an ad was filled.
    std::optional<AdError> LoadOutcome(const std::string& adUnitId, bool doomed);

    AdInfo Info(AdFormat format, const std::string& adUnitId,
                const std::string& placement = {}) const;
    // The revenue of one paid impression.
    static double Revenue(AdFormat format);
    std::string Title(AdFormat format) const;

private:
    bool testMode_ = true;
    bool failNextLoad_ = false;
    double fillRate_;
    std::mt19937 random_;
};

}  // namespace sdk

/*
 * Decides how a simulated load ends and supplies the details, price and title of the ad. A forced
 * failure is taken when a load is requested and handed back as a flag when it completes; after
 * that come the id check and the random draw.
 */
#include "sdk/ads_mediation/ad_inventory.h"

#include <algorithm>
#include <utility>

namespace sdk {

namespace {
// Exactly 16 characters, digits or lowercase a to f; uppercase hex is rejected.
bool IsWellFormedAdUnitId(const std::string& id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}
}  // namespace

AdInventory::AdInventory(double fillRate, std::uint32_t seed)
    : fillRate_(std::clamp(fillRate, 0.0, 1.0)), random_(seed) {}

void AdInventory::SetFillRate(double rate) {
    fillRate_ = std::clamp(rate, 0.0, 1.0);
}

// Reading clears the flag, so one request fails one load.
bool AdInventory::TakeFailNextLoad() {
    return std::exchange(failNextLoad_, false);
}

// The order matters: a doomed load or a bad id returns before the draw and leaves the random
// sequence untouched.
std::optional<AdError> AdInventory::LoadOutcome(const std::string& adUnitId, bool doomed) {
    if (doomed) return AdError{InternalError, "Load failed"};
    if (!testMode_ && !IsWellFormedAdUnitId(adUnitId))
        return AdError{InvalidAdUnitId, "Invalid ad unit id"};
    // The draw lies in [0, 1), so a rate of 0 fills nothing, 1 fills every load that gets here,
    // and 0.25 about a quarter.
    if (std::uniform_real_distribution<double>(0, 1)(random_) >= fillRate_)
        return AdError{NoFill, "No fill"};
    return std::nullopt;
}

AdInfo AdInventory::Info(AdFormat format, const std::string& adUnitId,
                         const std::string& placement) const {
    return AdInfo{adUnitId, format, testMode_ ? "Test network" : "Local network", placement, 0};
}

double AdInventory::Revenue(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return 0.0004;
        case AdFormat::Mrec:
            return 0.0012;
        case AdFormat::Interstitial:
            return 0.012;
        case AdFormat::Rewarded:
            return 0.025;
    }
    return 0;
}

std::string AdInventory::Title(AdFormat format) const {
    const char* name = "";
    switch (format) {
        case AdFormat::Banner:
            name = "banner";
            break;
        case AdFormat::Mrec:
            name = "MREC";
            break;
        case AdFormat::Interstitial:
            name = "interstitial ad";
            break;
        case AdFormat::Rewarded:
            name = "rewarded ad";
            break;
    }
    return std::string(testMode_ ? "Test " : "Sample ") + name;
}

}  // namespace sdk

/*
 * Copies five settings into one MaxAdsUnits value, each passed through Read with the check that
 * fits its kind. The checks can only cause a warning; they never change or reject a value.
 */
#include "game/ads/max_ads_units.h"

#include <algorithm>
#include <cctype>

#include "engine/io/settings.h"
#include "engine/log/log.h"

namespace game {

namespace {

constexpr std::size_t kAdUnitIdLength = 16;
constexpr std::size_t kSdkKeyLength = 86;

// Accepts digits and lowercase a to f only, so an uppercase 'A' fails. The cast to unsigned char
// keeps std::isdigit defined for bytes above 127.
bool IsAdUnitId(const std::string& text) {
    return text.size() == kAdUnitIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

bool IsSdkKey(const std::string& text) {
    return text.size() == kSdkKeyLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
           });
}

std::string Read(const engine::Settings& settings, const std::string& key,
                 bool (*wellFormed)(const std::string&)) {
    std::string value = settings.GetString(key);
    if (!value.empty() && !wellFormed(value))
        engine::Log::Warning("Setting " + key + " is malformed");
    // A malformed value is still returned as it was read, so a non-empty field in the result is
    // not proof of a well-formed one.
    return value;
}

}  // namespace

MaxAdsUnits MaxAdsUnits::FromSettings(const engine::Settings& settings) {
    MaxAdsUnits units;
    units.sdkKey = Read(settings, "ads.sdkKey", IsSdkKey);
    units.bannerAdUnitId = Read(settings, "ads.bannerUnitId", IsAdUnitId);
    units.mrecAdUnitId = Read(settings, "ads.mrecUnitId", IsAdUnitId);
    units.interstatialAdUnitId = Read(settings, "ads.interstitialUnitId", IsAdUnitId);
    units.rewardedAdUnitId = Read(settings, "ads.rewardedUnitId", IsAdUnitId);
    return units;
}

}  // namespace game

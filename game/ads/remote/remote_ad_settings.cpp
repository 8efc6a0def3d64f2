/*
 * Turns remote configuration text into settings of the ad manager, the countdown ads and the audio
 * ads. A reader supplies a lookup function and picks one of two rules, which differ in how they
 * treat unset values and the audio switch. Both work key by key and stop at the first malformed
 * number, so settings applied before it stay in force and later ones keep their old values.
 */
#include "game/ads/remote/remote_ad_settings.h"

#include <charconv>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "game/ads/ad_manager.h"
#include "game/ads/audio/odeo_ads.h"
#include "game/ads/countdown/ingame_ads.h"

namespace game {

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

// The result is a view into text, so it is valid only as long as the caller's string. Text of
// blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

AdManager* TunedAdManager() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) engine::Log::Error("Remote config update skipped: there is no ad manager to tune");
    return ads;
}

}  // namespace

RemoteAdSettings::RemoteAdSettings(engine::Component& reader, ValueOf valueOf)
    : reader_(reader), valueOf_(std::move(valueOf)) {}

// " +15 " is trimmed, loses its plus and gives 15. The digit check refuses "+-5", which from_chars
// would otherwise read as -5. "12s" fails because parsing stops before the end, and a number too
// large for int fails through the error code.
std::optional<int> RemoteAdSettings::ParseNumber(std::string_view text) {
    std::string_view number = Trimmed(text);
    // from_chars takes a minus but not a plus; a plus must be followed by a digit.
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
        if (number.empty() || number.front() < '0' || number.front() > '9') return std::nullopt;
    }
    int value = 0;
    const char* end = number.data() + number.size();
    auto [stop, error] = std::from_chars(number.data(), end, value);
    if (number.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int> RemoteAdSettings::NumberOf(const std::string& key,
                                              const std::string& text) const {
    std::optional<int> number = ParseNumber(text);
    if (!number)
        engine::Log::Error("Remote config value \"" + text + "\" of \"" + key +
                           "\" is not a whole number; the rest of this update is skipped");
    return number;
}

// The audio ads are looked up on the reader's own object, so a reader placed elsewhere changes no
// audio interval.
OdeoAds* RemoteAdSettings::AudioAds() const {
    OdeoAds* audio = reader_.GetComponent<OdeoAds>();
    if (!audio)
        engine::Log::Error("Remote audio ad interval not applied: no audio ads on " +
                           reader_.gameObject().name());
    return audio;
}

void RemoteAdSettings::SetCountdownInterval(AdManager& ads, int seconds) const {
    // The interval first, so whoever follows the switch reads the new interval.
    IngameAds::Instance(reader_.scene()).inAdsInterval = seconds;
    ads.inGameAdsEnabled.SetValue(true);
}

void RemoteAdSettings::SetAudioInterval(int seconds) const {
    if (OdeoAds* audio = AudioAds()) audio->adsShownInterval = seconds;
}

// For the two plain intervals -1 means leave the current value alone, while any other whole
// number, zero and other negatives included, is stored as it is.
void RemoteAdSettings::ApplyNumberRule() const {
    engine::Log::Info("Remote Config Updated");
    AdManager* ads = TunedAdManager();
    if (!ads) return;

    auto adInterval = NumberOf(kAdInterval, valueOf_(kAdInterval, kNotSet));
    if (!adInterval) return;
    if (*adInterval != -1) {
        engine::Log::Info("Remote Ad interval:" + std::to_string(*adInterval));
        ads->adsShownInterval = *adInterval;
    }

    auto autoAdInterval = NumberOf(kAutoAdInterval, valueOf_(kAutoAdInterval, kNotSet));
    if (!autoAdInterval) return;
    // Here -1 is an instruction: it switches the countdown ads off instead of leaving them as they
    // were.
    if (*autoAdInterval == -1)
        ads->inGameAdsEnabled.SetValue(false);
    else
        SetCountdownInterval(*ads, *autoAdInterval);

    // Only the exact text "0" switches audio ads off; "1", "false" or " 0" all leave them on. The
    // value is not parsed, so it cannot stop the update.
    ads->enableAudioAds = valueOf_(kAudioAds, kAudioAdsOnByDefault) != "0";

    auto audioInterval = NumberOf(kAudioAdInterval, valueOf_(kAudioAdInterval, kNotSet));
    if (!audioInterval) return;
    if (*audioInterval != -1) {
        engine::Log::Info("Remote Audio Ad interval:" + std::to_string(*audioInterval));
        SetAudioInterval(*audioInterval);
    }
}

// Unset values are recognised by comparing the text with kNotSet before parsing, and they leave
// the setting untouched. This rule never switches the countdown ads off; a value that is set and
// valid switches them on.
void RemoteAdSettings::ApplyTextRule() const {
    AdManager* ads = TunedAdManager();
    if (!ads) return;

    const std::string adInterval = valueOf_(kAdInterval, kNotSet);
    if (adInterval != kNotSet) {
        engine::Log::Info("Ad Interval: " + adInterval);
        auto seconds = NumberOf(kAdInterval, adInterval);
        if (!seconds) return;
        ads->adsShownInterval = *seconds;
    }

    const std::string autoAdInterval = valueOf_(kAutoAdInterval, kNotSet);
    if (autoAdInterval != kNotSet) {
        auto seconds = NumberOf(kAutoAdInterval, autoAdInterval);
        if (!seconds) return;
        SetCountdownInterval(*ads, *seconds);
    }

    const std::string audioInterval = valueOf_(kAudioAdInterval, kNotSet);
    const std::string audioAds = valueOf_(kAudioAds, kNotSet);
    // Without an audio switch the audio interval is ignored too, even when one was sent.
    if (audioAds == kNotSet) return;
    auto audioSwitch = NumberOf(kAudioAds, audioAds);
    if (!audioSwitch) return;
    // Unlike the number rule, only 1 turns audio ads on: "2" turns them off, and "true" has
    // already ended the update.
    ads->enableAudioAds = *audioSwitch == 1;

    if (audioInterval != kNotSet) {
        engine::Log::Info("Remote Audio Ad interval:" + audioInterval);
        auto seconds = NumberOf(kAudioAdInterval, audioInterval);
        if (!seconds) return;
        SetAudioInterval(*seconds);
    }
}

}  // namespace game

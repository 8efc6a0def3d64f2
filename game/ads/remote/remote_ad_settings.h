#pragma once
// What a remote configuration update writes into the ad components: the interstitial interval
// (the ad manager), the in-game countdown's switch and interval, the audio ads' switch and the
// audio interval (the audio ads on the reader's own object). Two rules read the same four keys:
//   number rule  every key as a number; no countdown value switches the countdown off, and audio
//                ads stay on unless the switch is the text "0";
//   text rule    a key left at its default changes nothing; audio ads are on only for 1.
// A value that is not a whole number ends the update at its key: nothing of that key is
// written, the keys before it keep what they were given.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace game {

class AdManager;
class OdeoAds;

class RemoteAdSettings {
public:
    static constexpr const char* kAdInterval = "adinterval";
    static constexpr const char* kAutoAdInterval = "autoadinterval";
    static constexpr const char* kAudioAds = "audioads";
    static constexpr const char* kAudioAdInterval = "a_adinterval";
    // The default asked for with every key but the number rule's audio switch: "not set".
    static constexpr const char* kNotSet = "-1";
    static constexpr const char* kAudioAdsOnByDefault = "1";

    // The SDK's value of a key, or the default when the key is not set.
    using ValueOf = std::function<std::string(const std::string& key, const std::string& fallback)>;

    // `reader`: the component applying the update; the audio ads are found on its object.
    RemoteAdSettings(engine::Component& reader, ValueOf valueOf);

    void ApplyNumberRule() const;
    void ApplyTextRule() const;

    // A 32-bit signed decimal: an optional sign, digits, blanks allowed around it.
    static std::optional<int> ParseNumber(std::string_view text);

private:
    // The key's value as a number; empty (with an error line) when it is not one.
    std::optional<int> NumberOf(const std::string& key, const std::string& text) const;
    void SetCountdownInterval(AdManager& ads, int seconds) const;
    void SetAudioInterval(int seconds) const;
    OdeoAds* AudioAds() const;

    engine::Component& reader_;
    ValueOf valueOf_;
};

}  // namespace game

#pragma once
// One audio logo ad unit of the local stand-in: it loads a spot (when the stand-in is filled),
// plays it for the spot's length with its logo on screen, and loads the next. Moved on by its
// SDK's Tick, on the main thread, where it also calls its listener.

#include <cstdint>
#include <optional>

#include "sdk/audio_ads/i_audio_ads_sdk.h"
#include "sdk/audio_ads/local_audio_ads_options.h"

namespace sdk {

// A spot playing: its logo's place and how far it has played.
struct AudioSpot {
    std::uint64_t serial = 0;  // counts the spots played, from 1
    AudioLogoPlacement logo;
    double elapsed = 0;
    double length = 0;
};

class LocalAudioLogoAd final : public IAudioLogoAd {
public:
    LocalAudioLogoAd(const LocalAudioAdsOptions& options, double now);

    void SetLogo(const AudioLogoPlacement& placement) override { logo_ = placement; }
    bool IsAdAvailable() const override { return available_; }
    void Show() override;
    AudioLogoAdListener& listener() override { return listener_; }

    void Tick(double now);
    void SetFill(bool fill);
    void SetPaused(bool paused) { paused_ = paused; }
    // The player tapped the logo of the spot playing.
    void Click();

    const std::optional<AudioSpot>& spot() const { return spot_; }
    const AudioLogoPlacement& logo() const { return logo_; }
    std::uint64_t spotsPlayed() const { return spotsPlayed_; }

private:
    void SetAvailable(bool available);
    void StartLoading(double now);

    LocalAudioAdsOptions options_;
    AudioLogoAdListener listener_;
    AudioLogoPlacement logo_;
    bool available_ = false;
    bool paused_ = false;
    std::optional<double> loadedAt_;
    std::optional<AudioSpot> spot_;
    double lastTick_ = 0;
    std::uint64_t spotsPlayed_ = 0;
};

}  // namespace sdk

#pragma once
// The audio-ad SDK's local stand-in: it reports itself started a moment after Initialize (or
// never, when told not to start), makes audio logo ad units that load and play spots on the
// scene's clock, and lets a test or the runner steer whether spots are loaded and tap a logo.
// Everything runs on the main thread, moved on by Tick (LocalAudioAdsDriver calls it each frame).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/audio_ads/i_audio_ads_sdk.h"
#include "sdk/audio_ads/local_audio_ads_options.h"
#include "sdk/audio_ads/local_audio_logo_ad.h"

namespace sdk {

class LocalAudioAds final : public IAudioAdsSdk {
public:
    explicit LocalAudioAds(LocalAudioAdsOptions options = {});

    void AddInitializationFinished(std::function<void()> handler) override;
    void Initialize(const std::string& appKey, const std::string& storeId) override;
    void SetLogLevel(AudioAdsLogLevel level) override { logLevel_ = level; }
    AudioAdsRegulationType GetRegulationType() override { return AudioAdsRegulationType::None; }
    std::shared_ptr<IAudioLogoAd> CreateAudioLogoAd() override;
    void OnApplicationPause(bool paused) override;

    void Tick(double now);

    // Steering.
    void SetFill(bool fill);
    // Taps the logo of the spot playing, if any.
    void ClickLogo();

    bool initialized() const { return initialized_; }
    AudioAdsLogLevel logLevel() const { return logLevel_; }
    // The spot playing on any unit, if one is.
    std::optional<AudioSpot> spot() const;
    std::vector<std::shared_ptr<LocalAudioLogoAd>> units() const { return units_; }

private:
    LocalAudioAdsOptions options_;
    std::vector<std::function<void()>> initializationFinished_;
    std::optional<double> initializeAt_;
    bool initialized_ = false;
    bool paused_ = false;
    double now_ = 0;
    AudioAdsLogLevel logLevel_ = AudioAdsLogLevel::Warning;
    std::vector<std::shared_ptr<LocalAudioLogoAd>> units_;
};

}  // namespace sdk

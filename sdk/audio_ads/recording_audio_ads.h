#pragma once
// Records every call the game makes to an audio-ad SDK and every event it sends back, as JSON
// lines (see EventLineWriter), so a run can be audited; otherwise passes everything through.
// Works over any SDK behind the audio-ad interface. The app key is never recorded, only whether
// one was given in its form.

#include <memory>
#include <string>

#include "sdk/analytics/event_line_writer.h"
#include "sdk/audio_ads/i_audio_ads_sdk.h"

namespace sdk {

class RecordingAudioAds final : public IAudioAdsSdk {
public:
    static constexpr const char* fileName = "analytics/audio_ads.jsonl";

    RecordingAudioAds(std::shared_ptr<IAudioAdsSdk> sdk, LineSink sink);

    void AddInitializationFinished(std::function<void()> handler) override;
    void Initialize(const std::string& appKey, const std::string& storeId) override;
    void SetLogLevel(AudioAdsLogLevel level) override;
    AudioAdsRegulationType GetRegulationType() override;
    std::shared_ptr<IAudioLogoAd> CreateAudioLogoAd() override;
    void OnApplicationPause(bool paused) override;

    const std::shared_ptr<IAudioAdsSdk>& inner() const { return sdk_; }
    // Whether a key has the service's form: 8-4-4-4-12 lower-case hexadecimal digits.
    static bool IsAppKeyForm(const std::string& appKey);

private:
    std::shared_ptr<IAudioAdsSdk> sdk_;
    std::shared_ptr<EventLineWriter> writer_;
};

}  // namespace sdk

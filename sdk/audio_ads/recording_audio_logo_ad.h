#pragma once
// Records every call the game makes to an audio logo ad unit and every event the unit sends
// back (see RecordingAudioAds); otherwise passes everything through.

#include <memory>
#include <optional>

#include "sdk/analytics/event_line_writer.h"
#include "sdk/audio_ads/i_audio_ads_sdk.h"

namespace sdk {

class RecordingAudioLogoAd final : public IAudioLogoAd {
public:
    RecordingAudioLogoAd(std::shared_ptr<IAudioLogoAd> unit, std::shared_ptr<EventLineWriter> writer);

    void SetLogo(const AudioLogoPlacement& placement) override;
    bool IsAdAvailable() const override;
    void Show() override;
    // The game's handlers; the inner unit's call them after the event is written.
    AudioLogoAdListener& listener() override { return *listener_; }

    static const char* PositionName(AudioLogoPosition position);

private:
    std::shared_ptr<IAudioLogoAd> unit_;
    std::shared_ptr<EventLineWriter> writer_;
    mutable std::optional<bool> lastAnswer_;
    // Shared with the inner unit's handlers.
    std::shared_ptr<AudioLogoAdListener> listener_ = std::make_shared<AudioLogoAdListener>();
};

}  // namespace sdk

#pragma once
// Audio logo ads: starts the audio-ad SDK, makes its one logo ad unit and plays a spot whenever
// one is available and the pacing allows, only while sound is on and audio ads are enabled.
// Lives on the ad manager's object. Audio spots are no full-screen ads: they do not move the ad
// manager's last-ad time.

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/time/time_source.h"
#include "game/flow/level_flow.h"
#include "sdk/audio_ads/i_audio_ads_sdk.h"

namespace game {

class OdeoAds : public engine::Component {
public:
    static constexpr const char* kPlacement = "audio_logo";
    // The logo's place on the screen, in screen points from the top left, and its size.
    static constexpr sdk::AudioLogoPlacement kLogo{sdk::AudioLogoPosition::TopLeft, 0, 20, 70};

    // Minimum seconds between two audio ads; remote configuration replaces it.
    int adsShownInterval = 60;
    // Minimum seconds after a request that found no ad unit.
    int requestTimeOut = 3;
    // Minimum seconds after the end of the last full-screen ad.
    int minSecondAfterLastAd = 15;
    // When the last audio ad was started.
    engine::WallTime lastAdShownTime{};
    // When a request last found no ad unit.
    engine::WallTime lastRequestTime = engine::WallTime::min();
    // None until the SDK is ready.
    std::shared_ptr<sdk::IAudioLogoAd> logoAdUnit;

    // Set on the scene object: the SDK to drive. When none is given, a local stand-in moved on
    // by the scene's clock is made. Its calls are recorded in the data folder either way.
    std::shared_ptr<sdk::IAudioAdsSdk> audioAdsSdk;
    // The sound setting (set by the scene builder).
    engine::ComponentRef<LevelFlow> _flow;
    // The build's app key for the audio-ad service (8-4-4-4-12 lower-case hexadecimal digits);
    // when empty, the config's "audioAds.appKey".
    std::string appKey;

    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    void Initialize(bool isTestModeEnabled);
    void OnInitialized();
    void CreateAudioLogoAd();
    bool IsEnoughTimeElapsed();
    void ShowAudioLogoAd();
    void OnShow();
    void OnClose();
    void OnClick();
    void AdOnAvailabilityChanged(bool isAdAvailable);

private:
    bool AdsAllowed() const;
    bool IsSoundOn();
    std::shared_ptr<sdk::IAudioAdsSdk> MakeSdk();

    std::shared_ptr<sdk::IAudioAdsSdk> recorded_;
};

}  // namespace game

#pragma once
// Audio logo ads: starts the audio-ad SDK, makes its one logo ad unit and plays a spot whenever
// one is available and the pacing allows, only while sound is on and audio ads are enabled.
// Lives on the ad manager's object.

#include <memory>

#include "engine/scene/component.h"
#include "engine/time/time_source.h"
#include "sdk/audio_ads/i_audio_ads_sdk.h"

namespace game {

class OdeoAds : public engine::Component {
public:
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
};

}  // namespace game

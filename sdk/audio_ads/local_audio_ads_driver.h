#pragma once
// Moves local audio-ad stand-ins on with the scene's unscaled time, once per frame, so their
// delays and spots follow the scene's clock (the hand-driven one in tests and in the headless
// runner). A front-end reaches them through driven() to draw the logo, play the spot's sound and
// steer them.

#include <memory>
#include <vector>

#include "engine/scene/scene_system.h"
#include "sdk/audio_ads/local_audio_ads.h"

namespace engine {
class Scene;
}

namespace sdk {

class LocalAudioAdsDriver : public engine::SceneSystem {
public:
    explicit LocalAudioAdsDriver(engine::Scene&) {}

    // A stand-in already driven is not taken again.
    void Drive(const std::shared_ptr<LocalAudioAds>& standIn);
    std::vector<std::shared_ptr<LocalAudioAds>> driven() const;

    void Frame(engine::Scene& scene) override;

private:
    std::vector<std::weak_ptr<LocalAudioAds>> driven_;
};

}  // namespace sdk

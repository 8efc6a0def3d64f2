#include "sdk/audio_ads/local_audio_ads_driver.h"

#include "engine/scene/scene.h"

namespace sdk {

void LocalAudioAdsDriver::Drive(const std::shared_ptr<LocalAudioAds>& standIn) {
    if (!standIn) return;
    for (const auto& entry : driven_)
        if (entry.lock() == standIn) return;
    driven_.push_back(standIn);
}

std::vector<std::shared_ptr<LocalAudioAds>> LocalAudioAdsDriver::driven() const {
    std::vector<std::shared_ptr<LocalAudioAds>> live;
    for (const auto& entry : driven_)
        if (auto standIn = entry.lock()) live.push_back(std::move(standIn));
    return live;
}

void LocalAudioAdsDriver::Frame(engine::Scene& scene) {
    std::erase_if(driven_, [](const auto& entry) { return entry.expired(); });
    const double now = scene.clock().unscaledTime();
    for (const auto& standIn : driven()) standIn->Tick(now);
}

}  // namespace sdk

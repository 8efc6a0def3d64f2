#include "sdk/ads_mediation/local_ads_mediation_driver.h"

#include "engine/scene/scene.h"

namespace sdk {

void LocalAdsMediationDriver::Drive(const std::shared_ptr<LocalAdsMediation>& standIn) {
    if (standIn) driven_.push_back(standIn);
}

std::vector<std::shared_ptr<LocalAdsMediation>> LocalAdsMediationDriver::driven() const {
    std::vector<std::shared_ptr<LocalAdsMediation>> live;
    for (const auto& weak : driven_)
        if (auto standIn = weak.lock()) live.push_back(std::move(standIn));
    return live;
}

void LocalAdsMediationDriver::Frame(engine::Scene& scene) {
    std::erase_if(driven_, [](const auto& weak) { return weak.expired(); });
    double now = scene.clock().unscaledTime();
    for (const auto& standIn : driven()) standIn->Tick(now);
}

}  // namespace sdk

#include "sdk/ads_mediation/local_ads_mediation_driver.h"

#include "engine/scene/scene.h"
#include "sdk/ads_mediation/ad_impression_feed.h"

namespace sdk {

void LocalAdsMediationDriver::Drive(const std::shared_ptr<LocalAdsMediation>& standIn) {
    // Null is ignored.
    if (!standIn || IsDriven(*standIn)) return;
    driven_.push_back(Driven{standIn, scene_.GetSystem<AdImpressionFeed>().Relay(*standIn)});
}

std::vector<std::shared_ptr<LocalAdsMediation>> LocalAdsMediationDriver::driven() const {
    std::vector<std::shared_ptr<LocalAdsMediation>> live;
    for (const auto& entry : driven_)
        if (auto standIn = entry.standIn.lock()) live.push_back(std::move(standIn));
    return live;
}

void LocalAdsMediationDriver::Frame(engine::Scene& scene) {
    // Erasing an entry also discards its relay connection.
    std::erase_if(driven_, [](const Driven& entry) { return entry.standIn.expired(); });
    double now = scene.clock().unscaledTime();
    for (const auto& standIn : driven()) standIn->Tick(now);
}

void LocalAdsMediationDriver::LateFrame(engine::Scene& scene) {
    for (const auto& standIn : driven()) standIn->Flush();
}

bool LocalAdsMediationDriver::IsDriven(const LocalAdsMediation& standIn) const {
    for (const auto& entry : driven_)
        if (entry.standIn.lock().get() == &standIn) return true;
    return false;
}

}  // namespace sdk

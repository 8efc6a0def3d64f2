#include "app/common/ad_stand_ins.h"

#include "engine/scene/scene.h"
#include "sdk/ads_mediation/local_ads_mediation.h"
#include "sdk/ads_mediation/local_ads_mediation_driver.h"
#include "sdk/audio_ads/local_audio_ads.h"
#include "sdk/audio_ads/local_audio_ads_driver.h"

namespace app {

namespace {
template <class StandIn>
std::shared_ptr<StandIn> First(const std::vector<std::shared_ptr<StandIn>>& driven) {
    return driven.empty() ? nullptr : driven.front();
}
}  // namespace

std::shared_ptr<sdk::LocalAdsMediation> AdStandIns::Mediation(engine::Scene& scene) {
    return First(scene.GetSystem<sdk::LocalAdsMediationDriver>().driven());
}

std::shared_ptr<sdk::LocalAudioAds> AdStandIns::Audio(engine::Scene& scene) {
    return First(scene.GetSystem<sdk::LocalAudioAdsDriver>().driven());
}

void AdStandIns::Apply(const Setup& setup, engine::Scene& scene) {
    if (auto audio = Audio(scene); audio && setup.audioFill) audio->SetFill(*setup.audioFill);
    // The audio fill is already set by now; the return below would skip it if mediation came
    // first.
    auto standIn = Mediation(scene);
    if (!standIn) return;
    if (setup.fill) standIn->SetFillRate(*setup.fill);
    // The delay travels only with a fault: lateBy set alone changes nothing.
    if (setup.fault) standIn->SetFault(*setup.fault, setup.lateBy);
}

}  // namespace app

#pragma once
// The ad SDKs' local stand-ins a scene drives, as the front-ends reach them to play the player's
// part (the window's ad views, the runner's ad commands, a replay, the state dump): the first
// one each driver moves on, or null while none runs (ads off).

#include <memory>
#include <optional>

#include "sdk/ads_mediation/ad_fault.h"

namespace engine {
class Scene;
}
namespace sdk {
class LocalAdsMediation;
class LocalAudioAds;
}  // namespace sdk

namespace app {

class AdStandIns {
public:
    // What the runner or a replay asked of the stand-ins, kept over relaunches: each frame hands
    // it to the stand-ins running then. Unset parts leave a stand-in as it is.
    struct Setup {
        std::optional<double> fill;         // the share of ad loads filled
        std::optional<bool> audioFill;      // whether the audio-ad stand-in has spots to play
        std::optional<sdk::AdFault> fault;  // how shown full-screen ads misbehave
        std::optional<double> lateBy;       // a late answer's delay in seconds
    };

    static std::shared_ptr<sdk::LocalAdsMediation> Mediation(engine::Scene& scene);
    static std::shared_ptr<sdk::LocalAudioAds> Audio(engine::Scene& scene);
    static void Apply(const Setup& setup, engine::Scene& scene);
};

}  // namespace app

#pragma once
// The ad SDKs' local stand-ins a scene drives, as the front-ends reach them to play the player's
// part (the window's ad views, the runner's ad commands, a replay, the state dump): the first
// one each driver moves on, or null while none runs (ads off).

#include <memory>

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
    static std::shared_ptr<sdk::LocalAdsMediation> Mediation(engine::Scene& scene);
    static std::shared_ptr<sdk::LocalAudioAds> Audio(engine::Scene& scene);
};

}  // namespace app

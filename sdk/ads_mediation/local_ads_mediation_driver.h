#pragma once
// Moves local ad-mediation stand-ins on with a scene's unscaled time, once per frame, so their
// delays follow the scene's clock (the hand-driven one in tests and in the headless runner),
// and relays their paid impressions to the scene's AdImpressionFeed.
// A front-end reaches the stand-ins through driven() to draw their ads and pass on taps.

#include <memory>
#include <vector>

#include "engine/scene/scene_system.h"
#include "sdk/ads_mediation/local_ads_mediation.h"

namespace engine {
class Scene;
}

namespace sdk {

class LocalAdsMediationDriver : public engine::SceneSystem {
public:
    explicit LocalAdsMediationDriver(engine::Scene& scene) : scene_(scene) {}

    // A stand-in already driven is not taken again, so its impressions are relayed once.
    void Drive(const std::shared_ptr<LocalAdsMediation>& standIn);
    std::vector<std::shared_ptr<LocalAdsMediation>> driven() const;

    void Frame(engine::Scene& scene) override;
    // Waits until the stand-ins' threads have handed on this frame's events, so they reach the
    // main thread at the next frame whatever the machine's speed: a run on the hand-driven clock
    // plays out the same every time.
    void LateFrame(engine::Scene& scene) override;

private:
    struct Driven {
        std::weak_ptr<LocalAdsMediation> standIn;
        EventConnection impressionRelay;
    };

    bool IsDriven(const LocalAdsMediation& standIn) const;

    engine::Scene& scene_;
    std::vector<Driven> driven_;
};

}  // namespace sdk

#pragma once
// Where the level flow asks for interstitials: before or after the stage-end step, before the
// level result is applied or before the next level starts. Set on the scene object. It is the
// flow's ad gate.

#include "game/flow/ad_gate.h"
#include "game/shared/singleton.h"

namespace game {

class AdSettings : public Singleton<AdSettings, SingletonOptions{}, AdGate> {
public:
    bool showAdsOnStageEndBefore = false;
    bool showAdsOnStageEndAfter = false;
    bool showAdsOnLevelEndBefore = false;
    bool showAdsOnLevelEndAfter = false;

    // The switch of a placement.
    bool SwitchOf(AdPlacement placement) const;
    // The step after an interstitial when the placement's switch is on (InterstitialStep).
    void Pass(AdPlacement placement, bool askCanShowFirst, std::function<void()> step) override;
};

}  // namespace game

#pragma once
// Where the level flow asks for interstitials: before or after the stage-end step, before the
// level result is applied or before the next level starts. Set on the scene object.

#include "game/shared/singleton.h"

namespace game {

class AdSettings : public Singleton<AdSettings> {
public:
    bool showAdsOnStageEndBefore = false;
    bool showAdsOnStageEndAfter = false;
    bool showAdsOnLevelEndBefore = false;
    bool showAdsOnLevelEndAfter = false;
};

}  // namespace game

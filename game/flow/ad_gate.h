#pragma once
// The interstitial gate the level flow passes its steps through: where the placement's switch is
// on an interstitial may come first, and the step runs in its completion; otherwise at once.
// The game's one AdGate is its AdSettings.

#include <functional>

#include "engine/scene/component.h"

namespace game {

enum class AdPlacement { StageEndBefore, StageEndAfter, LevelEndBefore, LevelEndAfter };

class AdGate : public engine::Component {
public:
    // askCanShowFirst: the ad is requested only when one can be shown right now.
    virtual void Pass(AdPlacement placement, bool askCanShowFirst, std::function<void()> step) = 0;
};

}  // namespace game

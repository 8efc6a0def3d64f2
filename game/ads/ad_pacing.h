#pragma once
// Interstitial pacing: when the last full-screen ad ended and how long a new interstitial must
// wait after it. Wall-clock time, so it keeps counting while the game is paused or in the
// background. Main thread only.

#include <functional>

#include "engine/time/time_source.h"

namespace game {

class AdPacing {
public:
    // End of the last completed full-screen ad (interstitial closed, or reward earned).
    engine::WallTime lastAdShownTime{};
    // Seconds between that end and a new interstitial; equality is not enough.
    int adsShownInterval = 30;

    // At creation: as if the last ad had ended 55 s ago, so the first one need not wait.
    void Start(engine::WallTime now);
    // A full-screen ad has just ended.
    void MarkShown(engine::WallTime now);
    // True once more than adsShownInterval seconds have passed; logs the result.
    bool IsEnoughTimeElapsed(engine::WallTime now) const;
    // The interstitial gate: pacing, then readiness, then the switch, with early exit.
    bool AllowsInterstitial(engine::WallTime now, const std::function<bool()>& isReady,
                            bool enabled) const;
};

}  // namespace game

#pragma once
// A step of the level flow that may be preceded by an interstitial: when the placement's switch
// is on (and, if asked, the ad manager can show one right now) the ad is requested and the step
// runs in its completion, whatever it reports; otherwise the step runs at once.

#include <functional>

namespace game {

class InterstitialStep {
public:
    // askCanShowFirst: test CanShowInterstatial() before requesting; without it the request is
    // made and the ad manager answers false at once when it cannot show one.
    static void Run(bool switchOn, bool askCanShowFirst, std::function<void()> step);
};

}  // namespace game

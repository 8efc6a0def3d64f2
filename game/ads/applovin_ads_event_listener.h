#pragma once
// A second, optional entry point for the mediation SDK's events: a sender hands it event texts
// and it forwards the few that matter to the ad manager. It is the one route that reports a
// rewarded ad hidden without reward. Nothing in the game sends it events; call it on the main
// thread.

#include <string>

#include "engine/scene/component.h"

namespace game {

class ApplovinAdsEventListener : public engine::Component {
public:
    void onAppLovinEventReceived(const std::string& ev);
};

}  // namespace game

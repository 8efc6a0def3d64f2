#pragma once
// Tracking consent as one kit: no screen piece of its own (the platforms the game runs on have
// no authorization prompt); its install step makes the ATTManager on the platform's service,
// with "consent.askATTOnStart" from the settings.

namespace game {

struct FeatureSite;
class ATTManager;

class ConsentKit {
public:
    static constexpr const char* kAskOnStartKey = "consent.askATTOnStart";

    static ATTManager& Install(FeatureSite& site);
};

}  // namespace game

#pragma once
// The A/B variant the player is in; the level-end flow compares it with its variant names.
// Every player is in the control variant for now; remote settings come with the progression
// analytics' remote configuration.

#include <string>

#include "game/shared/singleton.h"

namespace game {

class GA_AB_Manager : public Singleton<GA_AB_Manager> {
public:
    static constexpr const char* kControlVariant = "control";

    std::string currentABName = kControlVariant;
};

}  // namespace game

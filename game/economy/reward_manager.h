#pragma once
// Turns a granted reward into its effect: stars and tickets through the economy, health on the
// player's placement controller. The daily reward, the fortune wheel and the extra-health button
// grant through it. Item rewards grant nothing yet.

#include <functional>
#include <string>

#include "engine/reactive/observable_value.h"
#include "game/shared/reward_type.h"
#include "game/shared/singleton.h"

namespace game {

class RewardManager : public Singleton<RewardManager> {
public:
    using HealthValue = engine::ObservableValue<int>;

    // The health of the player's placement controller, handed in by the scene builder (the
    // controller lives above the economy); null while there is no player.
    std::function<HealthValue*()> _playerHealth;

    // Grants one reward; id is the caller's own bookkeeping and changes nothing. Health is
    // raised without an upper bound (that bound is the placement controller's business) but
    // stays within an int.
    void AddReward(RewardType type, int amount, const std::string& id);

private:
    void AddHealth(int amount);
};

}  // namespace game

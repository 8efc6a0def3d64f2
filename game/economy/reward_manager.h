#pragma once
// Turns a granted reward into its effect: stars and tickets through the wallet, health through
// the level flow. The daily reward, the fortune wheel and the extra-health button
// grant through it. Item rewards grant nothing yet.

#include <string>

#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"
#include "game/flow/wallet.h"
#include "game/shared/reward_type.h"
#include "game/shared/singleton.h"

namespace game {

class RewardManager : public Singleton<RewardManager> {
public:
    // Wired by the scene builder: the flow raises health, the wallet holds the currencies.
    engine::ComponentRef<LevelFlow> _flow;
    engine::ComponentRef<Wallet> _wallet;

    // Grants one reward; id is the caller's own bookkeeping and changes nothing. Health is
    // raised without an upper bound (that bound is the placement controller's business) but
    // stays within an int.
    void AddReward(RewardType type, int amount, const std::string& id);

private:
    void AddHealth(int amount);
    void AddCoin(CoinTypes coin, int amount);
};

}  // namespace game

/*
 * Routes a reward by its type: tickets and stars go to the Economy singleton, health to the
 * observable the player exposes, and an item changes nothing.
 */
#include "game/economy/reward_manager.h"

#include "engine/log/log.h"
#include "game/economy/economy.h"
#include "game/shared/saturating_count.h"

namespace game {

void RewardManager::AddReward(RewardType type, int amount, const std::string& id) {
    switch (type) {
        case RewardType::Ticket:
            Economy::Instance().AddCoin(CoinTypes::Ticket, amount);
            break;
        case RewardType::Star:
            Economy::Instance().AddCoin(CoinTypes::Star, amount);
            break;
        case RewardType::Health:
            AddHealth(amount);
            break;
        case RewardType::Item:
            break;
    }
}

void RewardManager::AddHealth(int amount) {
    // Asked for on each grant instead of being kept, because the player can be absent; an unset
    // source counts as absent too.
    HealthValue* health = _playerHealth ? _playerHealth() : nullptr;
    if (!health) {
        engine::Log::Error("A health reward of " + std::to_string(amount) +
                           " found no player; nothing granted");
        return;
    }
    health->SetValue(SaturatingAddWithErrorLine("Health", health->Value(), amount));
}

}  // namespace game

/*
 * Routes a reward by its type: tickets and stars are added to the wallet, health to the level
 * flow. Each helper looks up its wired reference at the moment of granting and, when that is
 * empty, reports the loss through Unwired; the reward is not kept for a later try.
 */
#include "game/economy/reward_manager.h"

#include "engine/log/log.h"
#include "game/flow/wiring.h"

namespace game {

void RewardManager::AddReward(RewardType type, int amount, const std::string& id) {
    switch (type) {
        case RewardType::Ticket:
            AddCoin(CoinTypes::Ticket, amount);
            break;
        case RewardType::Star:
            AddCoin(CoinTypes::Star, amount);
            break;
        case RewardType::Health:
            AddHealth(amount);
            break;
        case RewardType::Item:
            break;
    }
}

void RewardManager::AddHealth(int amount) {
    if (LevelFlow* flow = _flow.Get())
        flow->AddHealth(amount);
    else
        Unwired("RewardManager", "_flow",
                "the health reward of " + std::to_string(amount) + " is not granted");
}

void RewardManager::AddCoin(CoinTypes coin, int amount) {
    if (Wallet* wallet = _wallet.Get())
        wallet->AddCoin(coin, amount);
    else
        Unwired("RewardManager", "_wallet", "the reward of " + std::to_string(amount) + " " +
                                                std::string(ToString(coin)) + " is not granted");
}

}  // namespace game

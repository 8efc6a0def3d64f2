#pragma once
// The player's currencies as the level flow and the features use them. The game's one Wallet is
// its Economy.

#include <functional>

#include "engine/reactive/observable_collection.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/shared/coin_types.h"

namespace game {

class Wallet : public engine::Component {
public:
    // Adds amount (negative to take) and stores the amounts.
    virtual void AddCoin(CoinTypes coinType, int amount) = 0;
    virtual int GetCoin(CoinTypes coinType) = 0;
    // Every change of an amount: its currency's index, the old and the new amount.
    [[nodiscard]] virtual engine::Subscription ObserveChanges(
        std::function<void(const engine::CollectionReplaceEvent<int>&)> observer) = 0;
};

}  // namespace game

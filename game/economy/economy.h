#pragma once
// The player's currency amounts, one per CoinTypes value, kept in the preferences store as a
// compact JSON array under "Economy" and announced as replace notifications on every change.
// Every other part changes money only through AddCoin and reads it through GetCoin. Gold earned
// during a level is tallied in tempGold and banked when the level is passed.
//
// Amounts stay within an int: a change that would leave the range stops at its limit with an
// error line. The stored list is read one amount at a time (StoredAmounts): an amount that is
// not a whole number an int holds, or is negative, counts as 0 with an error line and the others
// are kept. A text that is not a list at all starts the amounts from zeros and stays in the
// store until the first change replaces it.

#include <string>
#include <vector>

#include "engine/reactive/observable_collection.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subscription_bag.h"
#include "game/flow/level_flow.h"
#include "game/flow/wallet.h"
#include "game/shared/coin_types.h"
#include "game/shared/enums.h"
#include "game/shared/singleton.h"
#include "game/shared/stored_keys.h"

namespace game {

class Economy : public Singleton<Economy, SingletonOptions{}, Wallet> {
public:
    static constexpr int kCoinTypeCount = static_cast<int>(std::size(EnumNames<CoinTypes>::names));

    engine::ObservableCollection<int> currentEconomy;
    // Gold earned in the level being played and not banked yet; never stored.
    int tempGold = 0;

    // The level flow whose state it follows, wired by the scene builder.
    engine::ComponentRef<LevelFlow> _flow;

    void OnCreate() override;
    void OnStart() override;
    // Reads the stored amounts; a store written with fewer currencies is padded with zeros.
    void SetDefaultVariables();
    // Follows the level state: a start clears the level's gold tally, a pass banks it.
    void SubscribeListeners();

    // Adds amount (negative to take) to the currency and stores all amounts at once.
    void AddCoin(CoinTypes coinType, int amount) override;
    int GetCoin(CoinTypes coinType) override;
    [[nodiscard]] engine::Subscription ObserveChanges(
        std::function<void(const engine::CollectionReplaceEvent<int>&)> observer) override {
        return currentEconomy.ObserveReplace(std::move(observer));
    }
    void AddTempCoin(int amount);
    // Banks the level's gold tally; the tally keeps its value.
    void SaveTempGold();

private:
    void LoadStoredAmounts();
    void OnLevelStateChanged(Enums::LevelState state);
    void Store();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

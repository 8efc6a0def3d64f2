#pragma once
// The player's currency amounts, one per CoinTypes value, kept in the preferences store as a
// compact JSON array under "Economy" and announced as replace notifications on every change.

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/observable_collection.h"
#include "game/shared/coin_types.h"
#include "game/shared/singleton.h"
#include "game/shared/stored_keys.h"

namespace game {

class Economy : public Singleton<Economy> {
public:
    static constexpr int kCoinTypeCount = 4;

    engine::ObservableCollection<int> currentEconomy;

    void OnCreate() override;
    // Reads the stored amounts; a store written with fewer currencies is padded with zeros.
    void SetDefaultVariables();

    // Adds amount (negative to take) to the currency and stores all amounts at once.
    void AddCoin(CoinTypes coinType, int amount);

private:
    void LoadStoredAmounts();
    // Empty unless the text is a JSON array of integers that each fit an int.
    static std::optional<std::vector<int>> ReadStoredAmounts(const std::string& stored);
    void Store();
};

}  // namespace game

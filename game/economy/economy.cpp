/*
 * Holds the coin balances as a list indexed by coin type and mirrors it to the store as JSON after
 * each AddCoin. Creation loads the balances; start subscribes to the level state, which resets the
 * level's gold on start and banks it on pass. Gold from a level that is not passed is dropped at
 * the next start.
 */
#include "game/economy/economy.h"

#include "engine/log/log.h"
#include "engine/storage/json.h"
#include "game/economy/stored_amounts.h"
#include "game/shared/saturating_count.h"

namespace game {

void Economy::OnCreate() {
    Singleton::OnCreate();
    // A duplicate that is not the singleton instance must neither load balances nor, in OnStart,
    // bank the gold a second time.
    if (instance.Get() != this) return;
    SetDefaultVariables();
}

void Economy::OnStart() {
    if (instance.Get() != this) return;
    SubscribeListeners();
}

void Economy::SetDefaultVariables() {
    LoadStoredAmounts();
    // Reached with an empty list when nothing was stored or the text could not be read.
    if (currentEconomy.empty())
        for (int i = 0; i < kCoinTypeCount; ++i) currentEconomy.Add(0);
}

void Economy::LoadStoredAmounts() {
    std::string stored = StoredKeys::kEconomy.Read(scene().prefs());
    if (stored.empty()) return;
    std::optional<std::vector<int>> amounts = StoredAmounts::Read(stored);
    if (!amounts) {
        // The text stays in the store until the first change replaces it.
        engine::Log::Error("Stored economy is not a list of amounts; starting from zeros");
        return;
    }
    // Adds to the end, so the list has to be empty before; a shorter stored list is then filled up
    // with zeros.
    for (int amount : *amounts) currentEconomy.Add(amount);
    while (currentEconomy.size() < kCoinTypeCount) {
        engine::Log::Info("Adding new economy items");
        currentEconomy.Add(0);
    }
}

void Economy::SubscribeListeners() {
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        engine::Log::Warning(
            "Economy has no level state to follow; the level's gold is not banked");
        return;
    }
    subscriptions_.Add(flow->state().Subscribe(
        [this](const Enums::LevelState& state) { OnLevelStateChanged(state); }));
}

void Economy::OnLevelStateChanged(Enums::LevelState state) {
    if (state == Enums::LevelState::start) tempGold = 0;
    if (state == Enums::LevelState::pass) SaveTempGold();
}

void Economy::AddCoin(CoinTypes coinType, int amount) {
    // The coin type's number is its place in the stored list, so reordering the enum would swap
    // balances.
    int index = static_cast<int>(coinType);
    currentEconomy.Set(
        index, SaturatingAddWithErrorLine(ToString(coinType), currentEconomy[index], amount));
    Store();
}

int Economy::GetCoin(CoinTypes coinType) {
    engine::Log::Info(ToString(coinType) + "Requestiong");
    return currentEconomy[static_cast<int>(coinType)];
}

void Economy::AddTempCoin(int amount) {
    tempGold = SaturatingAddWithErrorLine("The level's gold", tempGold, amount);
}

void Economy::SaveTempGold() {
    AddCoin(CoinTypes::Gold, tempGold);
}

void Economy::Store() {
    engine::Json amounts = engine::Json::array();
    for (int amount : currentEconomy) amounts.push_back(amount);
    StoredKeys::kEconomy.Write(scene().prefs(), engine::ToJsonText(amounts));
    scene().prefs().Save();
}

}  // namespace game

#include "game/economy/economy.h"

#include "engine/log/log.h"
#include "engine/storage/json.h"

namespace game {

void Economy::OnCreate() {
    Singleton::OnCreate();
    if (instance.Get() != this) return;
    SetDefaultVariables();
}

void Economy::SetDefaultVariables() {
    LoadStoredAmounts();
    if (currentEconomy.empty())
        for (int i = 0; i < kCoinTypeCount; ++i) currentEconomy.Add(0);
}

void Economy::LoadStoredAmounts() {
    std::string stored = StoredKeys::kEconomy.Read(scene().prefs());
    if (stored.empty()) return;
    engine::JsonParseResult parsed = engine::ParseJson(stored);
    if (!parsed || !parsed.value->is_array()) {
        engine::Log::Warning("Stored economy is not a list of amounts; starting from zeros");
        return;
    }
    for (const engine::Json& amount : *parsed.value) {
        if (!amount.is_number_integer()) {
            engine::Log::Warning("Stored economy is not a list of amounts; starting from zeros");
            currentEconomy.Clear();
            return;
        }
        currentEconomy.Add(amount.get<int>());
    }
    while (currentEconomy.size() < kCoinTypeCount) {
        engine::Log::Info("Adding new economy items");
        currentEconomy.Add(0);
    }
}

void Economy::AddCoin(CoinTypes coinType, int amount) {
    int index = static_cast<int>(coinType);
    currentEconomy.Set(index, currentEconomy[index] + amount);
    Store();
}

void Economy::Store() {
    engine::Json amounts = engine::Json::array();
    for (int amount : currentEconomy) amounts.push_back(amount);
    StoredKeys::kEconomy.Write(scene().prefs(), engine::ToJsonText(amounts));
    scene().prefs().Save();
}

}  // namespace game

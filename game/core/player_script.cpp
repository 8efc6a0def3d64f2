#include "game/core/player_script.h"

#include <algorithm>

#include "engine/path/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"

namespace game {

void PlayerScript::SetDefaultVariables() {
    engine::PrefsStore& prefs = scene().prefs();
    std::string shape = StoredKeys::kActiveHama.Read(prefs);
    activeHamaPool = ParseEnum<Pools>(shape).value_or(Pools::Pin);
    health.SetValue(std::max(StoredKeys::kHealth.Read(prefs, defaultHealth), minHealth));
}

void PlayerScript::SubscribeListeners() {
    subscriptions_.Add(GameManager::Instance().levelState.Subscribe([this](const auto& state) {
        if (state == Enums::LevelState::start) RearmForLevelStart();
    }));
}

void PlayerScript::RearmForLevelStart() {
    if (ironObject) ironObject->SetActive(false);
    Level* level = LevelManager::Instance().currentLevel();
    engine::PathFollower* dispenser = follower();
    if (level && dispenser) dispenser->SetPath(level->levelSpline);
    // The dispenser stands one pin before the next pin to fill (on a fresh board, on the
    // route's lead-in), so the cone goes one step ahead of it, onto that pin.
    if (auto* stepping = dynamic_cast<DispenserFollower*>(dispenser)) stepping->MarkNextPin();
    if (engine::Collider* own = trigger()) own->SetEnabled(true);
    if (health.Value() <= 0) health.SetValue(minHealth);
}

void PlayerScript::AddHamaToQueue(engine::Collider& pinCollider, engine::GameObject& hama) {
    pinColliders.push(&pinCollider);
    hamaObjects.push(&hama);
}

engine::PathFollower* PlayerScript::follower() const {
    return GetComponent<engine::PathFollower>();
}

engine::Collider* PlayerScript::trigger() const {
    return GetComponent<engine::Collider>();
}

}  // namespace game

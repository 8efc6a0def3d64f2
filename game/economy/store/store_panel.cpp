/*
 * Opens and closes the store by switching one object's active state. OnStart binds both controls,
 * then follows the level state; on a pause state OnLevelState opens the store if the level index
 * equals kStoreLevelIndex.
 */
#include "game/economy/store/store_panel.h"

#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"

namespace game {

void StorePanel::OnStart() {
    BindClick(btnStore, *this, &StorePanel::ShowStore);
    BindClick(btnCloseStore, *this, &StorePanel::CloseStore);
    // The controls are bound before this check, so a missing flow costs just the automatic
    // opening.
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("StorePanel", "_flow", "the store does not open by itself");
        return;
    }
    subscriptions_.Add(
        flow->state().Subscribe([this](const Enums::LevelState& state) { OnLevelState(state); }));
}

void StorePanel::OnLevelState(Enums::LevelState state) {
    LevelFlow* flow = _flow.Get();
    if (state == Enums::LevelState::pause && flow &&
        flow->levelIndex().Value() == kStoreLevelIndex)
        ShowStore();
}

void StorePanel::ShowStore() {
    if (engine::GameObject* store = storeGameObject.Get()) store->SetActive(true);
}

void StorePanel::CloseStore() {
    if (engine::GameObject* store = storeGameObject.Get()) store->SetActive(false);
}

}  // namespace game

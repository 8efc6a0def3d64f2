#include "game/economy/store/store_panel.h"

#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "game/flow/wiring.h"

namespace game {

void StorePanel::OnStart() {
    Bind(btnStore, &StorePanel::ShowStore);
    Bind(btnCloseStore, &StorePanel::CloseStore);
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

// An absent button is left out; a click that outlives the panel does nothing.
void StorePanel::Bind(const engine::ComponentRef<engine::UiButton>& button,
                      void (StorePanel::*action)()) {
    if (engine::UiButton* target = button.Get())
        target->onClick().AddListener([self = engine::ComponentRef<StorePanel>(this), action] {
            if (StorePanel* panel = self.Get()) (panel->*action)();
        });
}

void StorePanel::ShowStore() {
    if (engine::GameObject* store = storeGameObject.Get()) store->SetActive(true);
}

void StorePanel::CloseStore() {
    if (engine::GameObject* store = storeGameObject.Get()) store->SetActive(false);
}

}  // namespace game

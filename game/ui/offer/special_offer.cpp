/*
 * Subscribes to the level flow and, on a pass whose index fits the interval, starts a routine that
 * waits and then activates the panel. Buying goes through the store, and the entry's state read
 * right after the tap decides whether the panel closes or the price line changes. The references
 * have to be wired before OnStart, which subscribes and sets the buy control once.
 */
#include "game/ui/offer/special_offer.h"

#include "engine/log/log.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/economy/store/store_item.h"
#include "game/economy/store/store_manager.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"

namespace game {

void SpecialOffer::OnStart() {
    BindClick(btnCloseOffer, *this, &SpecialOffer::CloseUI);
    BindClick(btnOfferBuy, *this, &SpecialOffer::Buy);
    if (!_store || !storeItem) Unwired("SpecialOffer", "_store", "the offer's entry cannot be bought");
    if (engine::UiButton* buy = btnOfferBuy.Get()) buy->SetInteractable(_store && storeItem);
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("SpecialOffer", "_flow", "the offer never opens");
        return;
    }
    subscriptions_.Add(
        flow->state().Subscribe([this](const Enums::LevelState& state) { OnLevelState(state); }));
}

bool SpecialOffer::ShowsAfter(int levelIndex) const {
    // Zero would divide by zero in the remainder below, so zero or less turns the offer off.
    if (showEveryXLevel <= 0) return false;
    // With the defaults, 3 is a multiple but below 5, and 5 leaves 2, so 6 is first.
    return levelIndex >= showAfterXLevel && levelIndex % showEveryXLevel == 0;
}

void SpecialOffer::OnLevelState(Enums::LevelState state) {
    LevelFlow* flow = _flow.Get();
    if (state != Enums::LevelState::pass || !flow) return;
    // The index is tested at the pass, before the wait, so a later level change does not alter the
    // decision.
    if (ShowsAfter(flow->levelIndex().Value())) StartRoutine(ShowLater());
}

engine::Routine SpecialOffer::ShowLater() {
    co_await engine::WaitForSeconds{kShowDelay};
    ShowUI();
}

void SpecialOffer::ShowUI() {
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(true);
}

void SpecialOffer::Buy() {
    StoreManager* store = _store.Get();
    StoreItem* item = storeItem.Get();
    if (!store || !item) return;
    store->OnProductTapped(*item);
    if (item->isPurchased()) {
        CloseUI();
    } else if (engine::UiText* price = txtOfferPrice.Get()) {
        price->SetText("NEED MORE STARS");
    }
}

void SpecialOffer::CloseUI() {
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(false);
}

}  // namespace game

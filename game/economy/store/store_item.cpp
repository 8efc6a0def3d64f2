/*
 * Keeps one entry's owned flag and switches its three marks. OnPurchase sets the flag, which
 * nothing here clears, and Activate asks the level flow to lay the shape; neither shows the owned
 * or active mark until ShowMarks is called.
 */
#include "game/economy/store/store_item.h"

#include <string>

#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/flow/wiring.h"

namespace game {

namespace {

void Show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void StoreItem::OnStart() {
    if (engine::UiText* label = txtPrice.Get()) label->SetText(std::to_string(price));
}

void StoreItem::OnPurchase() {
    isPurchased_ = true;
    Show(priceObject, false);
}

void StoreItem::Activate() {
    Show(priceObject, false);
    if (LevelFlow* flow = _flow.Get())
        flow->ChangeBeadShape(objectPool);
    else
        Unwired("StoreItem", "_flow", "the bead shape is not changed");
}

void StoreItem::ShowMarks(bool active) {
    // At most one of the three is shown; active wins, even for an entry not purchased.
    Show(priceObject, !isPurchased_ && !active);
    Show(ownedMark, isPurchased_ && !active);
    Show(activeMark, active);
}

}  // namespace game

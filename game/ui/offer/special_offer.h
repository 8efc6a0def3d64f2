#pragma once
// The special offer: its panel opens kShowDelay seconds after a pass of every showEveryXLevel-th
// level index from showAfterXLevel on (with the defaults 6, 9, 12, ...), together with the
// level-complete panel, and closes by its own close control. The panel presents one store entry.

#include "engine/reactive/subscription_bag.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class StoreItem;
class StoreManager;

class SpecialOffer : public engine::Component {
public:
    // The same delay as the level-complete panel's, so both open together.
    static constexpr double kShowDelay = 2.5;

    int showEveryXLevel = 3;
    int showAfterXLevel = 5;
    engine::ObjectRef panel;
    // The store entry on the panel: its buy control buys (or activates) it through the store.
    engine::ComponentRef<StoreItem> storeItem;
    engine::ComponentRef<engine::UiButton> btnOfferBuy;
    engine::ComponentRef<engine::UiButton> btnCloseOffer;
    engine::ComponentRef<engine::UiText> txtOfferPrice;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;
    engine::ComponentRef<StoreManager> _store;

    void OnStart() override;

    void ShowUI();
    void CloseUI();
    // The entry is bought (or activated) through the store; once it is owned the offer closes,
    // and short of stars the price line says so.
    void Buy();
    // Whether a pass of this level index brings the offer.
    bool ShowsAfter(int levelIndex) const;

private:
    void OnLevelState(Enums::LevelState state);
    engine::Routine ShowLater();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

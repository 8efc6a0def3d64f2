#pragma once
// The special offer: its panel opens kShowDelay seconds after a pass of every showEveryXLevel-th
// level index from showAfterXLevel on (with the defaults 6, 9, 12, ...), together with the
// level-complete panel, and closes by its own close control. The panel presents one store entry.

#include "engine/reactive/subscription_bag.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"
#include "game/shared/pools.h"

namespace engine {
class UiButton;
}

namespace game {

class SpecialOffer : public engine::Component {
public:
    // The same delay as the level-complete panel's, so both open together.
    static constexpr double kShowDelay = 2.5;

    int showEveryXLevel = 3;
    int showAfterXLevel = 5;
    engine::ObjectRef panel;
    // The store entry on the panel: a bead shape.
    Pools storeItem = Pools::StarPin;
    engine::ComponentRef<engine::UiButton> btnOfferBuy;
    engine::ComponentRef<engine::UiButton> btnCloseOffer;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;

    void OnStart() override;

    void ShowUI();
    void CloseUI();
    // Whether a pass of this level index brings the offer.
    bool ShowsAfter(int levelIndex) const;

private:
    void OnLevelState(Enums::LevelState state);
    engine::Routine ShowLater();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

#pragma once
// The bead store's panel: opened by the store control of the heads-up display, closed by its
// own close control, and opened by itself over the start screen of the level at
// kStoreLevelIndex. The main screen hides it with its other panels at every level state change.

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"

namespace engine {
class UiButton;
}

namespace game {

class StorePanel : public engine::Component {
public:
    // The store opens by itself over the start screen of this level index.
    static constexpr int kStoreLevelIndex = 4;

    engine::ObjectRef storeGameObject;
    engine::ComponentRef<engine::UiButton> btnStore;
    engine::ComponentRef<engine::UiButton> btnCloseStore;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;

    void OnStart() override;

    void ShowStore();
    void CloseStore();

private:
    void OnLevelState(Enums::LevelState state);

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

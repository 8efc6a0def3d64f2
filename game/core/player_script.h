#pragma once
// The bead placement controller on the dispenser (the object tagged "Player"). It keeps the
// board's bookkeeping (beads laid, wrong beads, the stacks of laid beads and filled pins), the
// active bead shape and the player's health, and re-arms the dispenser when a level starts.

#include <stack>

#include "engine/reactive/observable_value.h"
#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/shared/pools.h"
#include "game/shared/stored_keys.h"

namespace engine {
class Collider;
class PathFollower;
}  // namespace engine

namespace game {

class PlayerScript : public engine::Component {
public:
    // The laid beads and the triggers of their pins, the most recent on top.
    std::stack<engine::ObjectRef> hamaObjects;
    std::stack<engine::ComponentRef<engine::Collider>> pinColliders;
    // Beads laid on this board, which is also the pin index of the next pin.
    int currentIndex = 0;
    int WrongNumber = 0;
    bool autoPlay = false;
    engine::ObjectRef ironObject;
    engine::ObservableValue<int> health{3};
    int defaultHealth = StoredKeys::kHealth.fallback;
    int minHealth = 3;
    Pools activeHamaPool = Pools::Pin;

    void OnCreate() override { SetDefaultVariables(); }
    void OnStart() override { SubscribeListeners(); }
    void SetDefaultVariables();
    void SubscribeListeners();

    void AddHamaToQueue(engine::Collider& pinCollider, engine::GameObject& hama);

    engine::PathFollower* follower() const;
    engine::Collider* trigger() const;

private:
    void RearmForLevelStart();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

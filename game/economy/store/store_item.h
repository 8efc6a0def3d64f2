#pragma once
// One entry of the bead store: a bead shape (its pool), its product id and its price in stars.
// Its marks show whether it is owned (the price tag hidden) and whether its shape is the one laid.

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"
#include "game/shared/pools.h"

namespace engine {
class UiText;
}

namespace game {

class StoreItem : public engine::Component {
public:
    // The payment kind an entry declares; every purchase is paid in stars whatever it says.
    enum class PaymentType { Ad = 0, Star = 1, Ticket = 2 };

    int price = 0;
    int product_id = 0;
    engine::ObjectRef priceObject;
    PaymentType paymentCurrency = PaymentType::Star;
    Pools objectPool = Pools::Pin;
    engine::ComponentRef<engine::UiText> txtPrice;
    // Shown when owned and not laid; shown when its shape is the one laid.
    engine::ObjectRef ownedMark;
    engine::ObjectRef activeMark;
    // Wired by the store's install step.
    engine::ComponentRef<LevelFlow> _flow;

    void OnStart() override;

    bool isPurchased() const { return isPurchased_; }
    void OnPurchase();
    // Makes the dispenser lay this entry's shape from now on.
    void Activate();
    // The marks for an entry whose shape is (or is not) the one laid.
    void ShowMarks(bool active);

private:
    bool isPurchased_ = false;
};

}  // namespace game

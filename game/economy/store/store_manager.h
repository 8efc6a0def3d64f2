#pragma once
// The bead store's keeper: the owned product ids (stored under "OwnedItems"), the taps on the
// entries (buy with stars, or activate an owned one), the +400 stars control paid by a rewarded
// ad, and the one-line message of the panel with its blink.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/economy/store/store_item.h"
#include "game/flow/level_flow.h"
#include "game/flow/wallet.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class StoreManager : public engine::Component {
public:
    static constexpr int kAdStars = 400;
    // The message's blink: to transparent over this long, then back.
    static constexpr double kBlinkHalf = 0.3;

    std::vector<engine::ComponentRef<StoreItem>> products;
    std::vector<int> ownedItemsList;
    engine::ComponentRef<engine::UiText> txtMessage;
    engine::ComponentRef<engine::UiButton> addStar;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;
    engine::ComponentRef<Wallet> _wallet;

    void OnStart() override;

    void BuyProduct(StoreItem& product);
    void ActiveProductWithOutMoney(StoreItem& product);
    void Activate(StoreItem& product, bool logToTracking);
    void ClaimStars(bool adResult);
    // An entry tapped: activated when owned, bought otherwise. This is the store's purchase as
    // any other screen offers it (a special offer presents one entry and forwards its tap here).
    void OnProductTapped(StoreItem& product);
    // The entry with this product id; none when no entry carries it.
    StoreItem* FindProduct(int productId) const;
    void OnAddStarTapped();
    // Each entry's marks against the shape laid now.
    void RefreshMarks();
    // The entry whose shape is laid now; none when no entry carries it.
    StoreItem* ActiveProduct() const;

private:
    void ConfigureStoreItems();
    void BindTaps();
    void ShowMessage(const std::string& text);
    void Blink();
};

}  // namespace game

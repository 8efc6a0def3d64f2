/*
 * Runs the store's purchases. On start the stored ids mark their entries as owned, the taps are
 * bound and the marks are drawn. A tapped entry that is owned goes straight to Activate; another
 * is checked against the star balance, charged, recorded in ownedItemsList and the preferences,
 * then activated. The shape in use is not kept here: ActiveProduct asks the level flow for it each
 * time. The add-star control leads to ClaimStars, which pays only on a true ad result.
 */
#include "game/economy/store/store_manager.h"

#include "engine/log/log.h"
#include "engine/present/tween_system.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_manager.h"
#include "game/ads/rewarded_ad.h"
#include "game/analytics/log_manager.h"
#include "game/economy/store/owned_items.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"
#include "game/shared/stored_keys.h"

namespace game {

void StoreManager::OnStart() {
    // Ownership is restored first because RefreshMarks chooses between the price tag and the owned
    // mark by it.
    ConfigureStoreItems();
    BindTaps();
    RefreshMarks();
}

void StoreManager::ConfigureStoreItems() {
    std::string stored = StoredKeys::kOwnedItems.Read(scene().prefs());
    ownedItemsList = OwnedItems::Parse(stored);
    engine::Log::Info("Items" + stored);
    // An id that no entry carries is left in ownedItemsList, so the next purchase writes it back
    // rather than losing it.
    for (int id : ownedItemsList)
        if (StoreItem* product = FindProduct(id)) product->OnPurchase();
}

void StoreManager::BindTaps() {
    BindClick(addStar, *this, &StoreManager::OnAddStarTapped);
    for (const auto& ref : products) {
        StoreItem* product = ref.Get();
        if (!product) continue;
        // The listener holds references rather than raw pointers and resolves both at each tap; if
        // either gives null, the tap does nothing.
        if (auto* button = product->gameObject().GetComponent<engine::UiButton>())
            button->onClick().AddListener(
                [self = engine::ComponentRef<StoreManager>(this), entry = ref] {
                    StoreItem* tapped = entry.Get();
                    if (StoreManager* store = self.Get(); store && tapped)
                        store->OnProductTapped(*tapped);
                });
    }
}

void StoreManager::OnProductTapped(StoreItem& product) {
    if (product.isPurchased())
        Activate(product, true);
    else
        BuyProduct(product);
}

void StoreManager::BuyProduct(StoreItem& product) {
    Wallet* wallet = _wallet.Get();
    if (!wallet) {
        Unwired("StoreManager", "_wallet", "nothing is bought");
        return;
    }
    // A balance equal to the price is enough: 150 stars buy an entry priced 150 and leave 0.
    if (wallet->GetCoin(CoinTypes::Star) < product.price) {
        ShowMessage("need more stars");
        return;
    }
    wallet->AddCoin(CoinTypes::Star, -product.price);
    ActiveProductWithOutMoney(product);
}

// Grants the entry without charging, so the caller must have settled the price. The whole id list
// is written again, with no check for an id already in it.
void StoreManager::ActiveProductWithOutMoney(StoreItem& product) {
    ShowMessage("Activated");
    product.OnPurchase();
    ownedItemsList.push_back(product.product_id);
    StoredKeys::kOwnedItems.Write(scene().prefs(), OwnedItems::Join(ownedItemsList));
    // Passing false keeps a purchase from being logged as Item_Activated.
    Activate(product, false);
}

void StoreManager::Activate(StoreItem& product, bool logToTracking) {
    // The flow must get the new shape before RefreshMarks runs, since that reads the laid shape
    // back from the flow.
    product.Activate();
    ShowMessage("Activated");
    Blink();
    RefreshMarks();
    if (!logToTracking) return;
    LogManager* hub = LogManager::instance.Get();
    LevelFlow* flow = _flow.Get();
    int level = flow ? flow->levelIndex().Value() : 0;
    if (hub)
        hub->LogCustomEvent("Item_Activated", {"Product ID=" + std::to_string(product.product_id),
                                               "Level=", std::to_string(level)});
    else
        engine::Log::Error("Item_Activated found no logging hub; not reported");
}

void StoreManager::OnAddStarTapped() {
    // When the request returns false, the claim is made at once with false, so the player reads
    // "Ads not finished" and gets no stars.
    if (!AskForRewardedAd(*this, &StoreManager::ClaimStars)) ClaimStars(false);
}

void StoreManager::ClaimStars(bool adResult) {
    if (!adResult) {
        ShowMessage("Ads not finished");
        return;
    }
    if (Wallet* wallet = _wallet.Get())
        wallet->AddCoin(CoinTypes::Star, kAdStars);
    else
        Unwired("StoreManager", "_wallet", "the ad's stars are not granted");
    ShowMessage("+400 Star");
}

StoreItem* StoreManager::FindProduct(int productId) const {
    for (const auto& ref : products)
        if (StoreItem* product = ref.Get(); product && product->product_id == productId)
            return product;
    return nullptr;
}

StoreItem* StoreManager::ActiveProduct() const {
    LevelFlow* flow = _flow.Get();
    std::optional<Pools> laid = flow ? flow->activeBeadPool() : std::nullopt;
    if (!laid) return nullptr;
    for (const auto& ref : products)
        if (StoreItem* product = ref.Get(); product && product->objectPool == *laid) return product;
    return nullptr;
}

void StoreManager::RefreshMarks() {
    // With no active entry this is null, which equals no resolved product, so every active mark is
    // hidden.
    StoreItem* active = ActiveProduct();
    for (const auto& ref : products)
        if (StoreItem* product = ref.Get()) product->ShowMarks(product == active);
}

void StoreManager::ShowMessage(const std::string& text) {
    if (engine::UiText* label = txtMessage.Get()) label->SetText(text);
}

void StoreManager::Blink() {
    engine::UiText* label = txtMessage.Get();
    if (!label) return;
    auto& tweens = scene().GetSystem<engine::TweenSystem>();
    // A blink still running ends at once, so every blink starts and ends fully visible.
    tweens.KillTweensOf(label->gameObject());
    // A fade that was cut short can leave the alpha partway, so it is set back to 1 before the new
    // fade starts from it.
    label->SetColor(label->color().WithAlpha(1));
    engine::ComponentRef<engine::UiText> ref(label);
    // Two yoyo loops of kBlinkHalf take 0.3 s from 1 to 0, then 0.3 s back to 1.
    tweens
        .Fade([ref] { return ref.Get() ? ref->color().a : 1.0f; },
              [ref](float alpha) {
                  if (engine::UiText* text = ref.Get()) text->SetColor(text->color().WithAlpha(alpha));
              },
              0, kBlinkHalf)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(label->gameObject());
}

}  // namespace game

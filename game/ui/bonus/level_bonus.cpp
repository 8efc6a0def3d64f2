/*
 * Ties the shown bonus to the cursor's position and pays it after a rewarded ad. While the cursor
 * swings, each frame writes the zone's amount into the label; a claim stops the cursor, which
 * freezes the label, and BackReturnCall later reads the payment from it. The cursor animator's
 * speed is thus the state that separates swinging from claiming. A failed ad sets it back to 1,
 * while success starts the payout and the delayed step to the next stage.
 */
#include "game/ui/bonus/level_bonus.h"

#include <charconv>
#include <cmath>

#include "engine/log/log.h"
#include "engine/present/animator.h"
#include "engine/present/tween_system.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_manager.h"
#include "game/ads/rewarded_ad.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"
#include "game/shared/coin_types.h"

namespace game {

namespace {

constexpr double kStarFlightTime = 0.5;
// Star k starts at k x 0.07 seconds and flies for 0.5, so the eighth lands at 0.99, just inside
// the one-second delay before the next stage.
constexpr double kStarSpacing = 0.07;

}  // namespace

LevelBonus::Edges LevelBonus::EdgesFor(int imageSize) {
    // Integer division throughout: a size of 640 gives edges at 64, 192 and 320.
    const int z1 = imageSize / 10;
    return {z1, z1 + imageSize / 5, z1 + 2 * (imageSize / 5)};
}

LevelBonus::Zone LevelBonus::ZoneAt(float x, int imageSize) {
    const float distance = std::fabs(x);
    const Edges edges = EdgesFor(imageSize);
    // The comparisons are strict, so an edge belongs to the zone outside it: at size 640, x = -64
    // pays 300, not 500.
    if (distance < static_cast<float>(edges.z1)) return {"CLAIM x5", 500};
    if (distance < static_cast<float>(edges.z2)) return {"CLAIM x3", 300};
    if (distance < static_cast<float>(edges.z3)) return {"CLAIM x2", 200};
    return {std::nullopt, 100};
}

void LevelBonus::OnCreate() {
    if (engine::GameObject* cursor = cursorObject.Get())
        cursorAnimator = cursor->GetComponent<engine::Animator>();
    BindClick(claimBtn, *this, &LevelBonus::RewardButtonClick);
}

void LevelBonus::OnEnable() {
    // Showing the meter again restarts a cursor that an earlier claim left stopped.
    if (cursorAnimator) SetCursorSpeed(1);
}

void LevelBonus::OnFrame() {
    if (swinging()) UpdateRewardItems();
}

bool LevelBonus::swinging() const {
    const engine::Animator* animator = cursorAnimator.Get();
    return animator && animator->speed != 0;
}

float LevelBonus::cursorX() const {
    const engine::Animator* animator = cursorAnimator.Get();
    return animator ? animator->gameObject().transform().localPosition().x : 0.0f;
}

void LevelBonus::UpdateRewardItems() {
    const Zone zone = ZoneAt(cursorX(), imageSize);
    if (zone.claimText)
        if (engine::UiText* claim = txtClaimText.Get()) claim->SetText(*zone.claimText);
    if (engine::UiText* count = txtStarCount.Get()) count->SetText(std::to_string(zone.amount));
}

void LevelBonus::RewardButtonClick() {
    SetCursorSpeed(0);
    // A true result means the answer comes later through BackReturnCall. Otherwise the failure
    // path is run here, or the cursor would stay stopped.
    if (AskForRewardedAd(*this, &LevelBonus::BackReturnCall)) return;
    Unwired("LevelBonus", "AdManager::instance", "no ad is asked for");
    BackReturnCall(false);
}

void LevelBonus::BackReturnCall(bool result) {
    if (!result) {
        engine::Log::Info(kFailedLine);
        SetCursorSpeed(1);
        return;
    }
    engine::Log::Info(kPaidLine);
    if (engine::Animator* reward = rewardAnimator.Get()) reward->Play(kRewardState);
    // Without a wallet only the payment is lost; the stars and the next stage still follow.
    if (Wallet* wallet = _wallet.Get())
        wallet->AddCoin(CoinTypes::Star, ShownAmount());
    else
        Unwired("LevelBonus", "_wallet", "the bonus is not paid");
    FlyStars();
    Invoke(
        "StartNextStage",
        [this] {
            if (startNextStage) startNextStage();
        },
        kNextStageDelay);
    if (LevelFlow* flow = _flow.Get()) flow->PlayLevelCompleteParticle();
}

int LevelBonus::ShownAmount() const {
    const engine::UiText* count = txtStarCount.Get();
    if (!count) return 0;
    const std::string& text = count->text();
    int amount = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole label must be a number, as it is the source of the payment: "300" pays 300, but
    // "1,000" stops at the comma and pays 0. Keep separators and units out of this text.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("LevelBonus: the star amount \"" + text + "\" is not a number");
        return 0;
    }
    return amount;
}

void LevelBonus::SetCursorSpeed(double speed) {
    if (engine::Animator* animator = cursorAnimator.Get()) animator->speed = speed;
}

void LevelBonus::FlyStars() {
    engine::GameObject* origin = starsOrigin.Get();
    engine::GameObject* counter = starCounter.Get();
    if (!origin || !counter) return;
    const glm::vec3 from = origin->transform().position();
    const glm::vec3 to = counter->transform().position();
    auto& tweens = scene().GetSystem<engine::TweenSystem>();
    int order = 0;
    for (const engine::ObjectRef& ref : flyingStars) {
        engine::GameObject* star = ref.Get();
        // A missing star takes no place in the order, so it leaves no gap between the flights.
        if (!star) continue;
        star->SetActive(true);
        star->transform().SetPosition(from);
        tweens.Move(*star, to, kStarFlightTime)
            .SetEase(engine::Ease::InOutSine)
            .SetDelay(order++ * kStarSpacing)
            .OnComplete([landed = engine::ObjectRef(star)] {
                if (engine::GameObject* done = landed.Get()) done->SetActive(false);
            });
    }
}

}  // namespace game

/*
 * Runs the bonus chest as a small state machine driven by the scene clock. OnFrame starts a
 * flight, moves the root while the state is flying and ends the flight or the reward display when
 * its time is up. A tap freezes the state and hands over to the rewarded ad, whose answer comes
 * back through GiveRewards; that either resumes the flight or pays the wallet and starts the star
 * tweens.
 */
#include "game/economy/chest/flying_chest.h"

#include "engine/log/log.h"
#include "engine/present/ease.h"
#include "engine/present/tween_system.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ads/rewarded_ad.h"
#include "game/economy/chest/chest_flight.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"

namespace game {

namespace {

void Show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

std::string FlyingChest::StateName(State state) {
    return ToString(state);
}

void FlyingChest::OnCreate() {
    // The interval counts from creation, so with the default 110 the first chest comes no sooner
    // than 110 seconds in.
    lastShownTime = scene().clock().time();
}

void FlyingChest::OnStart() {
    BindClick(btnChest, *this, &FlyingChest::OnChestTapped);
}

void FlyingChest::OnFrame() {
    double now = scene().clock().time();
    // With no ad ready lastShownTime is left alone, so the chest appears on the first later frame
    // that has one.
    if (now > lastShownTime + shownInterval && RewardedAdReady()) {
        lastShownTime = now;
        EnableChest();
    }
    if (state_ == State::flying) {
        flightElapsed_ += scene().clock().deltaTime();
        MoveAlongFlight();
        if (ChestFlight::Over(flightElapsed_)) {
            Show(chest, false);
            state_ = State::hidden;
        }
    }
    // A negative time means that nothing is scheduled; it is reset first so that DisableChest runs
    // once per reward.
    if (disableAt_ >= 0 && now >= disableAt_) {
        disableAt_ = -1;
        DisableChest();
    }
}

void FlyingChest::EnableChest() {
    Show(bonus, false);
    Show(chest, true);
    flightElapsed_ = 0;
    MoveAlongFlight();
    state_ = State::flying;
}

void FlyingChest::MoveAlongFlight() {
    glm::vec2 at = ChestFlight::At(flightElapsed_);
    gameObject().transform().SetLocalPosition({at, 0});
}

void FlyingChest::OnChestTapped() {
    // Only a flying chest takes a tap: a frozen one waits for its ad, a rewarded one has paid.
    if (state_ != State::flying) return;
    state_ = State::frozen;
    // A request that returns false is treated like an unwatched ad, so the chest does not stay
    // frozen.
    if (!AskForRewardedAd(*this, &FlyingChest::GiveRewards)) GiveRewards(false);
}

void FlyingChest::GiveRewards(bool adWatched) {
    if (!adWatched) {
        state_ = State::flying;
        return;
    }
    state_ = State::rewarded;
    engine::Log::Info("FlyChest: Activate");
    Show(bonus, true);
    engine::Log::Info("FlyChest: Play");
    PopBurstStar();
    FlyStarsToCounter();
    engine::Log::Info("FlyChest: Text");
    if (engine::UiText* label = txtBonus.Get()) label->SetText("+500");
    engine::Log::Info("FlyChest: Invoke");
    disableAt_ = scene().clock().time() + kDisableDelay;
    engine::Log::Info("FlyChest: Add Coin");
    if (Wallet* wallet = _wallet.Get())
        wallet->AddCoin(CoinTypes::Star, kRewardStars);
    else
        Unwired("FlyingChest", "_wallet", "the chest's stars are not granted");
    engine::Log::Info("FlyChest: Done");
}

void FlyingChest::FlyStarsToCounter() {
    engine::UiText* counter = starCounter.Get();
    if (!counter) return;
    glm::vec3 destination = counter->gameObject().transform().position();
    glm::vec3 origin = gameObject().transform().position();
    auto& tweens = scene().GetSystem<engine::TweenSystem>();
    for (std::size_t k = 0; k < stars.size(); ++k) {
        engine::GameObject* star = stars[k].Get();
        if (!star) continue;
        star->SetActive(true);
        star->transform().SetPosition(origin);
        // Stars leave 0.08 s apart: the sixth (k = 5) waits 0.4 s and lands at 1.1 s, before the
        // chest is hidden at 2 s.
        tweens.Move(*star, destination, kStarFlightTime)
            .SetEase(engine::Ease::InSine)
            .SetDelay(static_cast<double>(k) * 0.08)
            .OnComplete([landed = stars[k]] { Show(landed, false); });
    }
}

void FlyingChest::PopBurstStar() {
    engine::GameObject* star = burstStar.Get();
    if (!star) return;
    auto& tweens = scene().GetSystem<engine::TweenSystem>();
    // Leftover tweens from an earlier reward would fight over the scale set here.
    tweens.KillTweensOf(*star);
    star->transform().SetLocalScale(glm::vec3(0.2f));
    tweens.Scale(*star, 1.2f, 0.3).SetEase(engine::Ease::OutSine);
    // The shrink waits for the 0.3 s pop to finish and ends at 1.6 s, inside the 2 s before
    // DisableChest.
    tweens.Scale(*star, 0.0f, 0.4).SetEase(engine::Ease::InSine).SetDelay(1.2);
}

void FlyingChest::DisableChest() {
    Show(chest, false);
    if (engine::UiText* label = txtBonus.Get()) label->SetText("");
    if (state_ == State::rewarded) state_ = State::hidden;
}

}  // namespace game

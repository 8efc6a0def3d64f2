/*
 * Decides at start whether today's reward is open, then lets taps, the ad poll and the level state
 * drive the panel. Both choices end in GiveReward, which grants, stores the claim date, moves the
 * state to claimed and schedules CloseMe. The state guards against a second claim, while the
 * separate dismissed flag records that the player closed the panel, so the level state does not
 * bring it back.
 */
#include "game/economy/daily/daily_reward_ui.h"

#include "engine/log/log.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/ads/rewarded_ad.h"
#include "game/economy/local_date.h"
#include "game/economy/reward_manager.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"
#include "game/shared/stored_keys.h"

namespace game {

namespace {

void Show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void SetUsable(const engine::ComponentRef<engine::UiButton>& button, bool usable) {
    if (engine::UiButton* target = button.Get()) target->SetInteractable(usable);
}

}  // namespace

std::string DailyRewardUI::StateName(State state) {
    return ToString(state);
}

void DailyRewardUI::OnStart() {
    // Sets state_ and showDailyUI, which the poll and the level state handling below depend on.
    SetDefaultVariables();
    BindClick(getOneButton, *this, &DailyRewardUI::GetOne);
    BindClick(getAllButton, *this, &DailyRewardUI::GetAll);
    BindClick(btnDailyReward, *this, &DailyRewardUI::ShowDaily);
    BindClick(btnCloseDaily, *this, &DailyRewardUI::CloseDaily);
    // Polling only makes sense with a reward open; the first poll comes after one second, not at
    // once.
    if (showDailyUI)
        InvokeRepeating(kPollName, [this] { PollRewardedAd(); }, kPollSeconds, kPollSeconds);
    if (LevelFlow* flow = _flow.Get())
        subscriptions_.Add(flow->state().Subscribe(
            [this](const Enums::LevelState& levelState) { OnLevelState(levelState); }));
    else
        Unwired("DailyRewardUI", "_flow", "the panel and its control stay as they are");
}

void DailyRewardUI::SetDefaultVariables() {
    const std::string stored = StoredKeys::kLastDailyReward.Read(scene().prefs());
    lastSpinDate = LocalDate::Parse(stored, StoredKeys::kLastDailyReward.name);
    showDailyUI = !LocalDate::SameDate(lastSpinDate, time().LocalNow());
    state_ = showDailyUI ? State::open : State::closed;
    ShowChoices(showDailyUI);
    SetMessage(showDailyUI ? kOpenMessage : kClaimedMessage);
    Show(content, true);
    Show(dailyRewardPanel, showDailyUI);
}

void DailyRewardUI::OnLevelState(Enums::LevelState levelState) {
    const bool startScreen = levelState == Enums::LevelState::pause;
    if (engine::UiButton* control = btnDailyReward.Get())
        control->gameObject().SetActive(startScreen);
    // Play is left alone; the open reward waits for the start screen.
    Show(dailyRewardPanel, startScreen && state_ == State::open && !dismissed_);
}

void DailyRewardUI::PollRewardedAd() {
    const bool ready = RewardedAdReady();
    SetUsable(getAllButton, ready);
    Show(loadingImage, !ready);
}

void DailyRewardUI::GetOne() {
    if (state_ == State::open) GiveReward(false);
}

void DailyRewardUI::GetAll() {
    if (state_ != State::open) return;
    // Readiness can have changed since the last poll, up to a second ago.
    if (!RewardedAdReady()) {
        SetMessage(kNoAdMessage);
        return;
    }
    AskForRewardedAd(*this, &DailyRewardUI::GiveAllReward);
}

void DailyRewardUI::GiveAllReward(bool adResult) {
    // The state is checked again because the single reward may have been claimed before the ad's
    // answer came.
    if (adResult && state_ == State::open) GiveReward(true);
}

void DailyRewardUI::GiveReward(bool all) {
    ShowChoices(false);
    if (all) {
        Grant(RewardType::Health, kAllHealth);
        Grant(RewardType::Star, kAllStars);
    }
    // Paid in both cases, so get all comes to 500 + 100 = 600 stars and 3 health.
    Grant(RewardType::Star, kOneStars);
    const engine::LocalDateTime now = time().LocalNow();
    lastSpinDate = now;
    // Written as a date and saved at once, so a restart on the same day finds the reward claimed.
    StoredKeys::kLastDailyReward.Write(scene().prefs(), LocalDate::Format(now));
    scene().prefs().Save();
    state_ = State::claimed;
    SetMessage(kClaimedMessage);
    Invoke(kCloseName, [this] { CloseMe(); }, kCloseDelay);
    // The poll would otherwise make the get-all button usable again after ShowChoices(false).
    CancelInvoke(kPollName);
    // No later poll will hide the image, so it is done here.
    Show(loadingImage, false);
}

void DailyRewardUI::Grant(RewardType type, int amount) {
    if (RewardManager* rewards = _rewards.Get())
        rewards->AddReward(type, amount, "");
    else
        Unwired("DailyRewardUI", "_rewards",
                "the daily reward of " + std::to_string(amount) + " is not granted");
}

void DailyRewardUI::CloseMe() {
    if (state_ == State::claimed) state_ = State::closed;
    Show(dailyRewardPanel, false);
}

void DailyRewardUI::ShowDaily() {
    // Shown whatever the state; after a claim the choices are still disabled, so only the
    // countdown is of use.
    Show(dailyRewardPanel, true);
}

void DailyRewardUI::CloseDaily() {
    Show(dailyRewardPanel, false);
    dismissed_ = true;
}

void DailyRewardUI::ShowChoices(bool usable) {
    SetUsable(getOneButton, usable);
    SetUsable(getAllButton, usable);
}

void DailyRewardUI::SetMessage(const std::string& text) {
    if (engine::UiText* label = txtDailyMessage.Get()) label->SetText(text);
}

}  // namespace game

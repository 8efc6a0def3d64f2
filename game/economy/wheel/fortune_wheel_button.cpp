/*
 * Decides when the wheel may spin and what a spin costs. Both controls meet in SpinWheel, which
 * takes one ticket and one of the day's spins: a ticket tap goes there directly, an ad tap by way
 * of the ad's completion, which first adds the ticket. The count is loaded in OnStart and written
 * on pause and quit.
 */
#include "game/economy/wheel/fortune_wheel_button.h"

#include "engine/log/log.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/ads/ad_manager.h"
#include "game/ads/rewarded_ad.h"
#include "game/economy/local_date.h"
#include "game/economy/wheel/fortune_wheel.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"
#include "game/shared/stored_keys.h"

namespace game {

void FortuneWheelButton::OnStart() {
    // Comes first so that the ChangeButtonState at the end shows the restored count.
    SetDefaultVariables();
    BindClick(btnSpinTicket, *this, &FortuneWheelButton::SpinWithTicket);
    BindClick(btnSpinAd, *this, &FortuneWheelButton::SpinWithAd);
    // The wheel has no call to remove a listener, so the callback holds a reference it can check
    // rather than a bare this.
    if (FortuneWheel* wheel = fortuneWheel.Get())
        wheel->AddRotationCompleteListener(
            [self = engine::ComponentRef<FortuneWheelButton>(this)](const auto&) {
                if (FortuneWheelButton* alive = self.Get()) alive->ChangeButtonState();
            });
    if (Wallet* wallet = _wallet.Get())
        walletChanges_ = wallet->ObserveChanges(
            [this](const engine::CollectionReplaceEvent<int>&) { ChangeButtonState(); });
    ChangeButtonState();
}

void FortuneWheelButton::SetDefaultVariables() {
    engine::PrefsStore& prefs = scene().prefs();
    lastSpinDate = LocalDate::Parse(StoredKeys::kLastSpin.Read(prefs), StoredKeys::kLastSpin.name);
    // With 3 spins left, a save from earlier today restores 3, while one from yesterday gives the
    // full defaultSpinCount.
    remainingSpinCount = LocalDate::SameDate(lastSpinDate, time().LocalNow())
                             ? StoredKeys::kRemainingSpin.Read(prefs, defaultSpinCount)
                             : defaultSpinCount;
}

void FortuneWheelButton::OnAppPause(bool paused) {
    if (paused) SaveSpins();
}

void FortuneWheelButton::OnAppQuit() {
    SaveSpins();
}

void FortuneWheelButton::SaveSpins() {
    engine::PrefsStore& prefs = scene().prefs();
    // Date and count are written together because the count is only taken up again on that date.
    StoredKeys::kLastSpin.Write(prefs, LocalDate::Format(time().LocalNow()));
    StoredKeys::kRemainingSpin.Write(prefs, remainingSpinCount);
    prefs.Save();
}

bool FortuneWheelButton::MaySpin() const {
    const FortuneWheel* wheel = fortuneWheel.Get();
    if (!wheel) return Unwired("FortuneWheelButton", "fortuneWheel", "no spin starts");
    if (wheel->spinning()) {
        engine::Log::Info("Wheel is turning: the tap is ignored");
        return false;
    }
    return remainingSpinCount != 0;
}

int FortuneWheelButton::Tickets() const {
    Wallet* wallet = _wallet.Get();
    return wallet ? wallet->GetCoin(CoinTypes::Ticket) : 0;
}

void FortuneWheelButton::SpinWithTicket() {
    if (MaySpin() && Tickets() >= 1) SpinWheel();
    // SpinWheel lowers the count after it changes the wallet, so a refresh set off by the wallet
    // still shows the old count; this one shows the new.
    ChangeButtonState();
}

void FortuneWheelButton::SpinWithAd() {
    if (!MaySpin()) return;
    // No spin starts here: AddTicket receives the ad's result and starts it.
    if (!AskForRewardedAd(*this, &FortuneWheelButton::AddTicket)) {
        Unwired("FortuneWheelButton", "AdManager::instance", "no ad spin");
        return;
    }
    ChangeButtonState();
}

// The caller must have made sure of a ticket, since neither the balance nor the count is checked
// here: SpinWithTicket tests for one, AddTicket has just added one.
void FortuneWheelButton::SpinWheel() {
    Wallet* wallet = _wallet.Get();
    FortuneWheel* wheel = fortuneWheel.Get();
    if (!wallet || !wheel) {
        Unwired("FortuneWheelButton", "_wallet", "no spin starts");
        return;
    }
    wallet->AddCoin(CoinTypes::Ticket, -1);
    wheel->Spin();
    --remainingSpinCount;
}

void FortuneWheelButton::AddTicket(bool result) {
    if (!result) return;
    if (Wallet* wallet = _wallet.Get()) wallet->AddCoin(CoinTypes::Ticket, 1);
    const FortuneWheel* wheel = fortuneWheel.Get();
    // The ticket stays when the wheel turns already (it is spent on the next spin).
    if (wheel && !wheel->spinning()) SpinWheel();
    ChangeButtonState();
}

void FortuneWheelButton::ChangeButtonState() {
    const bool hasTicket = Tickets() >= 1;
    if (engine::UiText* label = txtSpinText.Get()) label->SetText(hasTicket ? "FREE" : "SPIN");
    if (engine::UiText* label = remainingSpinText.Get())
        label->SetText(kSpinPrefix + std::to_string(remainingSpinCount));
    // With 3 spins and no ticket only the ad control is enabled, with 0 spins neither. A turning
    // wheel plays no part here; MaySpin turns those taps away.
    const bool spinsLeft = remainingSpinCount != 0;
    if (engine::UiButton* ticket = btnSpinTicket.Get())
        ticket->SetInteractable(spinsLeft && hasTicket);
    if (engine::UiButton* ad = btnSpinAd.Get()) ad->SetInteractable(spinsLeft);
}

}  // namespace game

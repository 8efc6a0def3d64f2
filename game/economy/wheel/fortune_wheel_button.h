#pragma once
// The wheel's spin controls: a spin for a ticket, and a spin for a rewarded ad (whose reward is
// a ticket the spin spends at once); a limited number of spins a day (defaultSpinCount), the
// count kept with the local date-time of the last pause or quit and restored on the same local
// calendar date. A tap while the wheel turns is ignored: it spends nothing.

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/time/time_source.h"
#include "game/flow/wallet.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class FortuneWheel;

class FortuneWheelButton : public engine::Component {
public:
    static constexpr const char* kSpinPrefix = "Daily Spin: ";

    engine::ComponentRef<FortuneWheel> fortuneWheel;
    // The fortune panel the wheel stands on.
    engine::ObjectRef fortunePanel;
    engine::ComponentRef<engine::UiButton> btnSpinTicket;
    engine::ComponentRef<engine::UiButton> btnSpinAd;
    engine::ComponentRef<engine::UiText> remainingSpinText;
    // The ticket control's label: "FREE" with a ticket to spend, "SPIN" without.
    engine::ComponentRef<engine::UiText> txtSpinText;
    // Wired by the kit's install step.
    engine::ComponentRef<Wallet> _wallet;

    engine::LocalDateTime lastSpinDate{};
    int remainingSpinCount = 0;
    int defaultSpinCount = 7;

    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    // The ticket control: a spin for a ticket when there is one.
    void SpinWithTicket();
    // The ad control: a rewarded ad, then a spin for the ticket it gives.
    void SpinWithAd();
    void SpinWheel();
    // The rewarded ad's completion.
    void AddTicket(bool result);
    void ChangeButtonState();

private:
    void SetDefaultVariables();
    // A spin may start now: spins are left and the wheel is not turning.
    bool MaySpin() const;
    int Tickets() const;
    void SaveSpins();

    engine::Subscription walletChanges_;
};

}  // namespace game

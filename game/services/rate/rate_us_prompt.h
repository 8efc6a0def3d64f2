#pragma once
// The rate-us prompt: a card that opens on every launch, whose "rate" shrinks it away and asks
// for a review and whose "later" hides it at once; the rate control of the heads-up display
// asks for a review too, and so does every start of the level at kRateLevelIndex.

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"

namespace engine {
class UiButton;
}

namespace game {

class RateManager;

class RateUsPrompt : public engine::Component {
public:
    static constexpr const char* kRateUsClickedLine = "Rate Us Clicked";
    // The card shrinks away over this time after "rate".
    static constexpr double kShrinkSeconds = 3.0;
    // The review request is made at every start of this level index.
    static constexpr int kRateLevelIndex = 2;

    engine::ObjectRef rateUsPanel;
    engine::ComponentRef<engine::UiButton> btnRateUs;
    engine::ComponentRef<engine::UiButton> btnRateYes;
    engine::ComponentRef<engine::UiButton> btnRateNo;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;
    engine::ComponentRef<RateManager> _rateManager;

    void OnStart() override;

    void RateUs();
    void RateYes();
    void RateNo();
    void StartReviewRequest();

private:

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

/*
 * Shows the rating card at start and turns button clicks and level starts into review requests.
 * RateUs, RateYes and the level subscription meet in StartReviewRequest, which runs the manager's
 * routine on this component, while RateNo only hides the card. Both _flow and _rateManager are
 * wired from outside, and _flow must be set before OnStart, where the subscription is made.
 */
#include "game/services/rate/rate_us_prompt.h"

#include "engine/log/log.h"
#include "engine/present/tween_system.h"
#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/wiring.h"
#include "game/services/rate/rate_manager.h"
#include "game/shared/button_binding.h"

namespace game {

namespace {

void Show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void RateUsPrompt::OnStart() {
    Show(rateUsPanel, true);
    BindClick(btnRateUs, *this, &RateUsPrompt::RateUs);
    BindClick(btnRateYes, *this, &RateUsPrompt::RateYes);
    BindClick(btnRateNo, *this, &RateUsPrompt::RateNo);
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("RateUsPrompt", "_flow", "no review is requested at a level start");
        return;
    }
    subscriptions_.Add(flow->state().Subscribe([this](const Enums::LevelState& state) {
        // The flow is looked up again on each change instead of keeping the pointer from OnStart.
        LevelFlow* levels = _flow.Get();
        if (state == Enums::LevelState::start && levels &&
            levels->levelIndex().Value() == kRateLevelIndex)
            StartReviewRequest();
    }));
}

void RateUsPrompt::StartReviewRequest() {
    if (RateManager* rate = _rateManager.Get())
        StartRoutine(rate->ShowRateUI());
    else
        Unwired("RateUsPrompt", "_rateManager", "no review is requested");
}

void RateUsPrompt::RateUs() {
    engine::Log::Info(kRateUsClickedLine);
    StartReviewRequest();
}

void RateUsPrompt::RateYes() {
    engine::Log::Info(kRateUsClickedLine);
    // The card is hidden when the shrink ends, 3 seconds later, while the review is requested
    // without waiting for it. The callback keeps an ObjectRef rather than a pointer, and Show does
    // nothing when that yields no object.
    if (engine::GameObject* panel = rateUsPanel.Get())
        scene()
            .GetSystem<engine::TweenSystem>()
            .Scale(*panel, 0.0f, kShrinkSeconds)
            .OnComplete([panel = engine::ObjectRef(panel)] { Show(panel, false); });
    StartReviewRequest();
}

void RateUsPrompt::RateNo() {
    Show(rateUsPanel, false);
}

}  // namespace game

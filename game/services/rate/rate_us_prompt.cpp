#include "game/services/rate/rate_us_prompt.h"

#include "engine/log/log.h"
#include "engine/present/tween_system.h"
#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/wiring.h"
#include "game/services/rate/rate_manager.h"

namespace game {

namespace {

void Show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void RateUsPrompt::OnStart() {
    Show(rateUsPanel, true);
    Bind(btnRateUs, &RateUsPrompt::RateUs);
    Bind(btnRateYes, &RateUsPrompt::RateYes);
    Bind(btnRateNo, &RateUsPrompt::RateNo);
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("RateUsPrompt", "_flow", "no review is requested at a level start");
        return;
    }
    subscriptions_.Add(flow->state().Subscribe([this](const Enums::LevelState& state) {
        LevelFlow* levels = _flow.Get();
        if (state == Enums::LevelState::start && levels &&
            levels->levelIndex().Value() == kRateLevelIndex)
            StartReviewRequest();
    }));
}

// An absent button is left out; a click that outlives this prompt does nothing.
void RateUsPrompt::Bind(const engine::ComponentRef<engine::UiButton>& button,
                        void (RateUsPrompt::*action)()) {
    if (engine::UiButton* target = button.Get())
        target->onClick().AddListener([self = engine::ComponentRef<RateUsPrompt>(this), action] {
            if (RateUsPrompt* prompt = self.Get()) (prompt->*action)();
        });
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

/*
 * Turns the flow's combo signals into tweens. At start the icons under starsRoot are gathered, a
 * default random source is chosen if none was set, and two subscriptions are made: a changed count
 * drives the pop-up, and the end of a combo drives CompleteCombo, which the developer key also
 * calls. Both paths scale the display through ScaleDisplayTo, while each icon gets its own flight.
 */
#include "game/ui/combo_ui.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/present/components_in_children.h"
#include "engine/present/rect_transform.h"
#include "engine/present/tween_system.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace game {

void ComboUI::OnStart() {
    CollectStars();
    if (!random_)
        random_ = [this](int low, int high) {
            // The distribution includes both its ends, hence high - 1 to keep high itself out:
            // offsets run from -75 to 74.
            return std::uniform_int_distribution<int>(low, high - 1)(defaultRandom_);
        };
    SubscribeListeners();
}

void ComboUI::CollectStars() {
    // Emptied first, so collecting again leaves no icon listed twice.
    stars.clear();
    engine::GameObject* root = starsRoot.Get();
    if (!root) return;
    for (engine::UiImage* image : engine::ComponentsInChildren<engine::UiImage>(*root, true))
        if (auto* rect = image->gameObject().GetComponent<engine::RectTransform>())
            stars.emplace_back(rect);
}

void ComboUI::SubscribeListeners() {
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        engine::Log::Warning("The combo display found no placement controller to follow");
        return;
    }
    subscriptions_.Add(
        flow->comboEnded().Subscribe([this](const bool& paid) { CompleteCombo(paid); }));
    subscriptions_.Add(
        flow->comboCount().Subscribe([this](const int& count) { OnComboCount(count); }));
}

void ComboUI::OnFrame() {
    if (scene().input().GetKeyDown(kPlayKey)) CompleteCombo(true);
}

void ComboUI::OnComboCount(int count) {
    LevelFlow* flow = _flow.Get();
    if (!flow || count <= flow->minComboCount()) return;
    ScaleDisplayTo(1, kPopUpTime, 0);
    if (engine::UiText* label = txtCombo.Get()) label->SetText(std::to_string(count));
}

void ComboUI::CompleteCombo(bool state) {
    engine::GameObject* display = UIObjects.Get();
    if (!state) {
        // A display at or below this scale gets no fade, since no pop-up has brought it up.
        if (display && display->transform().localScale().x > kUpScale)
            ScaleDisplayTo(0, kHideTime, kHideDelayUnpaid);
        return;
    }
    LevelFlow* flow = _flow.Get();
    // The count is read from the flow here, so it must still hold the run's length when the end is
    // signalled.
    int count = flow ? flow->comboCount().Value() : 0;
    int flying = std::min(count, static_cast<int>(stars.size()));
    engine::Log::Info(std::to_string(flying) + " combo");
    engine::UiText* counter = txtStar.Get();
    glm::vec3 destination = counter ? counter->gameObject().transform().position() : glm::vec3(0);
    for (int k = 0; k < flying; ++k)
        if (engine::RectTransform* star = stars[k].Get()) FlyStar(*star, destination, k);
    ScaleDisplayTo(0, kHideTime, kHideDelayPaid);
}

void ComboUI::FlyStar(engine::RectTransform& star, const glm::vec3& destination, int order) {
    engine::GameObject& icon = star.gameObject();
    icon.SetActive(true);
    engine::GameObject* root = starsRoot.Get();
    glm::vec3 origin = root ? root->transform().position() : glm::vec3(0);
    int rx = random_(-kStartSpread, kStartSpread);
    int ry = random_(-kStartSpread, kStartSpread);
    icon.transform().SetPosition(origin + glm::vec3(rx, ry, 0));
    // Starts are staggered by order: the third icon (order 2) leaves at 0.2 s and lands at 0.5 s.
    // With eight icons the last lands at 1.0 s, just as the paid display begins to shrink.
    scene()
        .GetSystem<engine::TweenSystem>()
        .Move(icon, destination, kStarFlightTime)
        .SetEase(engine::Ease::OutSine)
        .SetDelay(order * kStarSpacing)
        .OnComplete([star = engine::ObjectRef(&icon)] {
            // Held by reference and checked, as the icon may be gone before its flight ends.
            if (engine::GameObject* landed = star.Get()) landed->SetActive(false);
        });
}

void ComboUI::ScaleDisplayTo(float scale, double duration, double delay) {
    engine::GameObject* display = UIObjects.Get();
    if (!display) return;
    scene().GetSystem<engine::TweenSystem>().Scale(*display, scale, duration).SetDelay(delay);
}

}  // namespace game

/*
 * Listens to the level flow's state from start on; each time it reports the start state, the hint
 * and arrows are switched for the level index and a named timer is set to hide the hint.
 */
#include "game/ui/guides/tutorial.h"

#include "engine/scene/game_object.h"
#include "game/flow/wiring.h"

namespace game {

namespace {

constexpr const char* kHideCall = "DisableThis";

}  // namespace

void Tutorial::OnStart() {
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("Tutorial", "_flow", "the first level's hint never shows");
        return;
    }
    subscriptions_.Add(flow->state().Subscribe([this](const Enums::LevelState& state) {
        if (state == Enums::LevelState::start) OnLevelStart();
    }));
}

void Tutorial::OnLevelStart() {
    LevelFlow* flow = _flow.Get();
    // A missing flow counts as another level, so hint and arrows are then hidden.
    const bool firstLevel = flow && flow->levelIndex().Value() == 0;
    if (engine::GameObject* shownHint = hint.Get()) shownHint->SetActive(firstLevel);
    for (const engine::ObjectRef& arrow : arrows) {
        engine::GameObject* object = arrow.Get();
        if (!object) continue;
        // Enabled afresh, an arrow a bead hid last time shows again.
        object->SetActive(false);
        object->SetActive(firstLevel);
    }
    // Dropping the earlier timer matters: after a restart 3 seconds in, it would hide the hint 2
    // seconds into the new start.
    CancelInvoke(kHideCall);
    Invoke(kHideCall, [this] { DisableThis(); }, kShownSeconds);
}

void Tutorial::DisableThis() {
    if (engine::GameObject* shownHint = hint.Get()) shownHint->SetActive(false);
}

bool Tutorial::shown() const {
    const engine::GameObject* shownHint = hint.Get();
    return shownHint && shownHint->activeInHierarchy();
}

}  // namespace game

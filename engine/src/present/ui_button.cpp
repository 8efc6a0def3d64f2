/*
 * Runs a button's click: its own listeners are called first, then the event system's shared click
 * event, and a button that is not interactable does neither.
 */
#include "engine/present/ui_button.h"

#include "engine/present/event_system.h"
#include "engine/scene/scene.h"

namespace engine {

bool UiButton::Click() {
    if (!IsInteractable()) return false;
    onClick_.Invoke();
    scene().GetSystem<EventSystem>().onButtonClicked().Invoke(*this);
    return true;
}

void UiButton::OnCreate() {
    scene().GetSystem<EventSystem>();
}

// Click listeners are not carried over to the copy.
void UiButton::CloneOnto(GameObject& target) const {
    auto& copy = target.AddComponent<UiButton>();
    copy.SetInteractable(interactable());
    copy.SetRaycastTarget(raycastTarget());
}

}  // namespace engine

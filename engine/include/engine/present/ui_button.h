#pragma once
// A button: a press and release on it (through the EventSystem), or Click(), calls its click
// listeners while it is interactable and shown.

#include "engine/present/ui_event.h"
#include "engine/present/ui_selectable.h"

namespace engine {

class UiButton : public UiSelectable {
public:
    UiEvent<>& onClick() { return onClick_; }

    // Clicks as the player would: calls the listeners and returns true, or does nothing and
    // returns false when the button is not interactable, disabled or hidden.
    bool Click();

    // Makes sure the scene has an event system, so pointer presses reach the button.
    void OnCreate() override;
    // Copies the interactable flag; listeners stay with the original.
    void CloneOnto(GameObject& target) const override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine

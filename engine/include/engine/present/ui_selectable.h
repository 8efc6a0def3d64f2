#pragma once
// A widget the player acts on (buttons, sliders): a press on it, or on a widget inside it,
// selects it. A non-interactable one still takes the pointer but does nothing.

#include "engine/present/ui_widget.h"

namespace engine {

class UiSelectable : public UiWidget {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, enabled and shown.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

protected:
    UiSelectable() : UiWidget(true) {}

private:
    bool interactable_ = true;
};

}  // namespace engine

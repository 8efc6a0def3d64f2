#pragma once
// A group of UI shown or hidden as a whole, through its object's active flag. A panel takes no
// pointer of its own; give it an image to block what lies behind it.

#include "engine/present/ui_component.h"
#include "engine/scene/game_object.h"

namespace engine {

class UiPanel : public UiComponent {
public:
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    void SetShown(bool shown) { gameObject().SetActive(shown); }
    bool isShown() const { return gameObject().activeSelf(); }

    void CloneOnto(GameObject& target) const override { target.AddComponent<UiPanel>(); }
};

}  // namespace engine

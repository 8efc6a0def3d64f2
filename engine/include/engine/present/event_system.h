#pragma once
// Takes pointer presses to the UI: finds what a screen position lands on, selects the pressed
// button or slider and clicks a button when the press is released over it. Each frame it reads
// the scene's input (press and release edges); PointerDown and PointerUp do the same by hand.
// Made on first use with scene.GetSystem<EventSystem>(); every button makes sure it exists.
//
// What is on top: canvases by their sorting order, then within a canvas the later object in
// hierarchy order (depth first, children after their parent, siblings in order). Only shown,
// enabled raycast targets with a RectTransform are hit. A press lands on the topmost one and
// goes to the first enabled selectable on that object or above it in the hierarchy: an icon
// inside a button presses the button, while an image on top that is not part of it blocks it,
// and so does a non-interactable button. A press that reaches no interactable selectable
// clears the selection.
//
// Only the scene's UI elements take part (the scene keeps them on a list of their own), so a
// press costs what the UI holds, however many objects the world has.
//
// Clicks run in the system's frame step: after this frame's frame hooks and routines, before
// its late-frame hooks. Input keeps one pointer position per
// frame: a press and release fed in the same frame both count at the release position.

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/present/ui_event.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/scene_system.h"

namespace engine {

class GameObject;
class Scene;
class UiButton;
class UiSelectable;
class UiWidget;

class EventSystem : public SceneSystem {
public:
    explicit EventSystem(Scene& scene) : scene_(scene) {}

    // The element the last press selected (null when none, or once it is destroyed).
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Its name, or an empty text when nothing is selected.
    std::string currentSelectedName() const;
    void SetSelectedGameObject(GameObject* object) { selected_ = ObjectRef(object); }

    // Screen positions are pixels with the origin at the lower left.
    std::vector<UiWidget*> RaycastAll(glm::vec2 screen) const;  // topmost first
    UiWidget* RaycastTop(glm::vec2 screen) const;
    bool IsPointerOverUi(glm::vec2 screen) const { return RaycastTop(screen) != nullptr; }
    bool IsPointerOverUi() const;  // at the scene's pointer position
    // Where a press at this position goes (which may be non-interactable), or null.
    UiSelectable* SelectableAt(glm::vec2 screen) const;
    // The button a press and release here would click, or null.
    UiButton* ButtonAt(glm::vec2 screen) const;

    // Every click of a button (by the pointer or by its Click), after the button's own
    // listeners: for what all buttons share, such as the sound of a tap.
    UiEvent<UiButton&>& onButtonClicked() { return onButtonClicked_; }

    void PointerDown(glm::vec2 screen);
    void PointerUp(glm::vec2 screen);

    void Frame(Scene& scene) override;

private:
    Scene& scene_;
    ObjectRef selected_;
    ComponentRef<UiSelectable> pressed_;
    UiEvent<UiButton&> onButtonClicked_;
};

}  // namespace engine

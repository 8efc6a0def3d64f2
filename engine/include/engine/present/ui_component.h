#pragma once
// Base of the UI layer's components. Each can put a copy of itself (its settings, not its
// listeners) on another object, which is how list items are made from a template
// (UiListBuilder).

#include "engine/scene/component.h"

namespace engine {

class GameObject;

class UiComponent : public Component {
public:
    // Adds a component of the same kind and settings to target. Called while target is
    // inactive, so the copy comes to life with its settings in place.
    virtual void CloneOnto(GameObject& target) const = 0;
};

}  // namespace engine

#pragma once
// Every component of type T on an object and below it, in hierarchy order: the object's own
// first, then each child's subtree in child order.

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

template <class T>
void CollectComponentsInChildren(const GameObject& root, bool includeInactive,
                                 std::vector<T*>& out) {
    if (!includeInactive && !root.activeInHierarchy()) return;
    for (T* component : root.GetComponents<T>()) out.push_back(component);
    for (const GameObject* child : root.children())
        CollectComponentsInChildren(*child, includeInactive, out);
}

template <class T>
std::vector<T*> ComponentsInChildren(const GameObject& root, bool includeInactive = false) {
    std::vector<T*> found;
    CollectComponentsInChildren(root, includeInactive, found);
    return found;
}

}  // namespace engine

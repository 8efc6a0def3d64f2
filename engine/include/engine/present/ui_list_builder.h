#pragma once
// Fills a list from a template: each item is a copy of the template object and its children
// with their UI components (RectTransform, panels, images, texts, buttons, sliders, canvas
// scalers) and placements. Other components and listeners are not copied; the build step adds
// and wires what each item needs. Copies are shown even when the template is hidden (the usual
// way to keep a template in the scene), and keep the template's local placement under the list
// parent, moved by the grid step: item i sits (i mod columns) steps right and (i div columns)
// steps down.

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/object_ref.h"

namespace engine {

class GameObject;

class UiListBuilder {
public:
    using BuildStep = std::function<void(GameObject& item, int index)>;

    UiListBuilder(GameObject& itemTemplate, GameObject& listParent);

    void SetGrid(int columns, glm::vec2 step);

    // Adds one item at the end of the list; build (when given) runs on the live copy. Gives
    // null (and logs an error) when the template or the parent is gone, or the parent lies
    // inside the template.
    GameObject* Add(const BuildStep& build = {});
    // Adds count items, calling build for each with its index in the list.
    void Build(int count, const BuildStep& build);

    // The items not destroyed, in list order.
    std::vector<GameObject*> items() const;
    // Destroys every item.
    void Clear();

    // A copy of source and its children under parent with their UI components; the copy's
    // root is shown, its children keep their own active flags.
    static GameObject& Copy(const GameObject& source, GameObject* parent);

private:
    static void CopyInto(const GameObject& source, GameObject& copy);

    ObjectRef template_;
    ObjectRef parent_;
    int columns_ = 1;
    glm::vec2 step_{0, 0};
    std::vector<ObjectRef> items_;
};

}  // namespace engine

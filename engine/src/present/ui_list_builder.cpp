/*
 * Fills a list by deep-copying a template object under a parent and placing the copies on a grid.
 * Add checks that both objects still exist, copies, positions, then runs the caller's build step;
 * Build repeats this and stops at the first failure. Items are remembered by reference, so ones
 * destroyed elsewhere drop out of items().
 */
#include "engine/present/ui_list_builder.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/present/ui_component.h"
#include "engine/scene/scene.h"

namespace engine {

UiListBuilder::UiListBuilder(GameObject& itemTemplate, GameObject& listParent)
    : template_(&itemTemplate), parent_(&listParent) {}

void UiListBuilder::SetGrid(int columns, glm::vec2 step) {
    // At least one column, because Add divides by this number.
    columns_ = std::max(columns, 1);
    step_ = step;
}

namespace {
// An object counts as within itself, so using the template as its own list parent is refused too.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}
}  // namespace

GameObject* UiListBuilder::Add(const BuildStep& build) {
    GameObject* source = template_.Get();
    GameObject* parent = parent_.Get();
    if (!source || !parent) {
        Log::Error("List item not made: its template or list parent is gone");
        return nullptr;
    }
    // Copying a template into itself would copy its own new children without end.
    if (IsWithin(parent, *source)) {
        Log::Error("List item not made: the list parent " + parent->name() +
                   " lies inside the template " + source->name());
        return nullptr;
    }
    // Destroyed items still count until Clear, so removing one leaves a gap and does not make the
    // next item overlap another.
    int index = static_cast<int>(items_.size());
    GameObject& item = Copy(*source, parent);
    // With 3 columns and step (10, 20), index 7 is column 1, row 2, giving offset (10, -40). Rows
    // grow towards negative y.
    glm::vec3 offset((index % columns_) * step_.x, -(index / columns_) * step_.y, 0);
    item.transform().SetLocalPosition(source->transform().localPosition() + offset);
    items_.emplace_back(&item);
    if (build) build(item, index);
    return &item;
}

void UiListBuilder::Build(int count, const BuildStep& build) {
    for (int i = 0; i < count; ++i)
        if (!Add(build)) return;
}

std::vector<GameObject*> UiListBuilder::items() const {
    std::vector<GameObject*> live;
    for (const ObjectRef& item : items_)
        if (GameObject* object = item.Get(); object && !object->isDestroyPending())
            live.push_back(object);
    return live;
}

void UiListBuilder::Clear() {
    // Walks the list returned by items(), which leaves out objects already awaiting destruction.
    for (GameObject* item : items()) item->scene().Destroy(*item);
    items_.clear();
}

GameObject& UiListBuilder::Copy(const GameObject& source, GameObject* parent) {
    GameObject& copy = source.scene().CreateObject(source.name(), parent);
    // Built hidden, so every component comes to life with its settings in place.
    copy.SetActive(false);
    CopyInto(source, copy);
    // The copy ends up active even if the template is hidden, so a template can stay out of sight.
    copy.SetActive(true);
    return copy;
}

void UiListBuilder::CopyInto(const GameObject& source, GameObject& copy) {
    copy.SetTag(source.tag());
    copy.SetLayer(source.layer());
    const Transform& from = source.transform();
    copy.transform().SetLocalPosition(from.localPosition());
    copy.transform().SetLocalRotation(from.localRotation());
    copy.transform().SetLocalScale(from.localScale());
    // Only components of type UiComponent are carried over.
    for (const UiComponent* component : source.GetComponents<UiComponent>())
        component->CloneOnto(copy);
    for (const GameObject* child : source.children()) {
        if (child->isDestroyPending()) continue;
        GameObject& childCopy = source.scene().CreateObject(child->name(), &copy);
        // Children keep their own active flag; the inactive root still holds them back until Copy
        // is done.
        childCopy.SetActive(child->activeSelf());
        CopyInto(*child, childCopy);
    }
}

}  // namespace engine

/*
 * Records an object and everything below it, and later writes the recorded state back onto the
 * same objects. Take stores the root's name, tag and layer, then Record walks the tree and fills
 * two flat lists, one of nodes and one of component states. Restore replays those lists through
 * references, so an entry whose object or component no longer resolves is skipped.
 */
#include "engine/pool/object_snapshot.h"

#include "engine/scene/game_object.h"

namespace engine {

namespace {
// The search starts at the parent, so an object does not count as below itself.
bool IsBelow(const GameObject& object, const GameObject& root) {
    for (const GameObject* up = object.parent(); up; up = up->parent())
        if (up == &root) return true;
    return false;
}
}  // namespace

ObjectSnapshot ObjectSnapshot::Take(GameObject& object) {
    ObjectSnapshot snapshot;
    snapshot.name_ = object.name();
    snapshot.tag_ = object.tag();
    snapshot.layer_ = object.layer();
    snapshot.Record(object);
    return snapshot;
}

void ObjectSnapshot::Record(GameObject& object) {
    const Transform& transform = object.transform();
    nodes_.push_back({ObjectRef(&object), transform.localPosition(), transform.localRotation(),
                      transform.localScale(), object.activeSelf()});
    for (const auto& component : object.components())
        components_.push_back({ComponentRef<Component>(component.get()), component->enabled()});
    // Parents are recorded before their children, which makes the first node the root that Restore
    // looks up.
    for (GameObject* child : object.children()) Record(*child);
}

void ObjectSnapshot::Restore() const {
    GameObject* root = nodes_.empty() ? nullptr : nodes_.front().object.Get();
    if (!root) return;
    // Mostly unchanged by a use: compared before they are copied.
    if (root->name() != name_) root->SetName(name_);
    if (root->tag() != tag_) root->SetTag(tag_);
    root->SetLayer(layer_);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        GameObject* object = node.object.Get();
        // A part taken off the object during its use is no longer the pool's to reset.
        if (!object || (i > 0 && !IsBelow(*object, *root))) continue;
        object->transform().SetLocalPosition(node.localPosition);
        object->transform().SetLocalRotation(node.localRotation);
        object->transform().SetLocalScale(node.localScale);
        // The root's own active flag is left as it is; only the parts below it are switched back.
        if (i > 0) object->SetActive(node.active);
    }
    for (const ComponentState& state : components_)
        if (Component* component = state.component.Get()) component->SetEnabled(state.enabled);
}

}  // namespace engine

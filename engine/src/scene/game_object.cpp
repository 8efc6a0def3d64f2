/*
 * Keeps a game object's components, its place in the tree and its activity. An object is active in
 * the hierarchy only if its own flag and its parent's hierarchy state are both on; SetActive and
 * SetParent both end in UpdateActiveInHierarchy, which passes a change down the tree and has the
 * scene run the component hooks. Removed children leave holes in the child list, and
 * CompactChildren closes them before the list or a sibling index is read.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <deque>

#include "engine/log/log.h"
#include "engine/scene/live_registry.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t serial)
    : scene_(&scene), name_(std::move(name)), serial_(serial), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::AttachComponent(std::unique_ptr<Component> component, Hooks hooks) {
    Component& added = *component;
    added.gameObject_ = this;
    added.serial_ = detail::NextSerial();
    added.wantsFrame_ = hooks.frame;
    added.wantsLateFrame_ = hooks.lateFrame;
    added.wantsPhysicsStep_ = hooks.physicsStep;
    added.pointerTarget_ = hooks.pointerTarget;
    added.wantsAppLife_ = hooks.appLife;
    // The component has its serial, owner and wanted hooks before it is registered, and it is in
    // the list before the scene hears of it.
    detail::RegisterLive(added);
    components_.push_back(std::move(component));
    ForgetLookups();
    scene_->Register(added);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

namespace {
// The walk below an object whose activity changed visits a copy of each object's children (a
// hook may re-parent them). One list per depth, kept from walk to walk, so that a board's worth
// of children is not a fresh allocation at every change of the board's activity.
thread_local std::deque<std::vector<GameObject*>> childLists;
thread_local std::size_t childDepth = 0;

struct DeeperInTheWalk {
    DeeperInTheWalk() { ++childDepth; }
    ~DeeperInTheWalk() { --childDepth; }
    DeeperInTheWalk(const DeeperInTheWalk&) = delete;
    DeeperInTheWalk& operator=(const DeeperInTheWalk&) = delete;
};
}  // namespace

void GameObject::UpdateActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged result ends the walk here, since the children depend on this object only
    // through that value.
    if (now == activeInHierarchy_) return;
    // Stored before the hooks run, so a hook that asks for the state or changes it again works
    // from the new value.
    activeInHierarchy_ = now;
    if (scene_->isLoaded() && !destroyPending_) ApplyActivity(now);
    if (children().empty()) return;
    // Growing a deque at its end leaves references to its elements valid, so the lists that outer
    // levels are still looping over survive this.
    if (childLists.size() <= childDepth) childLists.resize(childDepth + 1);
    std::vector<GameObject*>& visited = childLists[childDepth];
    visited.assign(children().begin(), children().end());
    // Raises the depth while the loop runs, so walks started further down or from a hook use the
    // next list and leave this one untouched.
    DeeperInTheWalk deeper;
    for (GameObject* child : visited) child->UpdateActiveInHierarchy();
}

const std::vector<GameObject*>& GameObject::children() const {
    CompactChildren();
    return children_;
}

std::size_t GameObject::siblingIndex() const {
    // A root has no parent list to take a place from, so it reports 0.
    if (!parent_) return 0;
    parent_->CompactChildren();
    return siblingSlot_;
}

void GameObject::AddChild(GameObject& child) {
    child.siblingSlot_ = children_.size();
    children_.push_back(&child);
}

void GameObject::ApplyActivity(bool active) {
    // Index loop: hooks may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.destroyPending_) continue;
        // A component that was attached but never brought to life gets its first start here; later
        // activations only enable it again.
        if (active && !component.created_)
            scene_->BringToLife(component);
        else if (active && component.enabled_)
            scene_->EnableComponent(component);
        else if (!active)
            scene_->DisableComponent(component);
    }
}

void GameObject::RemoveChild(GameObject& child) {
    std::size_t slot = child.siblingSlot_;
    // The stored slot makes removal possible without a search; the check ensures that it really
    // points at this child.
    if (slot >= children_.size() || children_[slot] != &child) return;
    // Leaving a hole spares shifting the later children, whose slots stay correct.
    children_[slot] = nullptr;
    ++childHoles_;
    while (!children_.empty() && !children_.back()) {
        children_.pop_back();
        --childHoles_;
    }
    // Closes the holes once they outnumber the children left. With four entries, two holes are
    // kept (4 > 4 fails) and a third triggers it (6 > 4).
    if (childHoles_ * 2 > children_.size()) CompactChildren();
}

void GameObject::CompactChildren() const {
    if (childHoles_ == 0) return;
    // The remaining children keep their order, but their positions shift, so each slot is written
    // anew.
    std::erase(children_, nullptr);
    for (std::size_t slot = 0; slot < children_.size(); ++slot)
        children_[slot]->siblingSlot_ = slot;
    childHoles_ = 0;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // The climb starts at the new parent itself, so parenting an object to itself is refused as
    // well.
    for (GameObject* up = parent; up; up = up->parent_) {
        if (up == this) {
            Log::Error("Cannot parent " + name_ + " under its own child " + parent->name_);
            return;
        }
    }
    // Read before the links change, because afterwards these would be computed under the new
    // parent.
    glm::vec3 worldPosition = transform_.position();
    glm::quat worldRotation = transform_.rotation();
    glm::vec3 worldScale = transform_.lossyScale();
    if (parent_) parent_->RemoveChild(*this);
    parent_ = parent;
    if (parent_) parent_->AddChild(*this);
    // An object put under a parent that is being destroyed is destroyed along with it.
    if (parent_ && parent_->destroyPending_ && !destroyPending_) scene_->MarkForDestroy(*this);
    transform_.MarkChanged();
    if (keepWorldPosition) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        glm::vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1);
        // Divides out the new parent's scale: a world scale of 6 under a parent scaled by 3
        // becomes a local scale of 2.
        transform_.SetLocalScale(worldScale / parentScale);
    }
    // Comes last, so hooks run by the change of activity see the object already in its new place.
    UpdateActiveInHierarchy();
}

}  // namespace engine

#pragma once
// A scene object: name, tag, layer, active flag, a place in the hierarchy, a transform and its
// components. Objects belong to a scene and are made with Scene::CreateObject.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/space/transform.h"

namespace engine {

class Component;
class ObjectPool;
class Scene;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Survives a change of scene (kept for the single-instance managers; one scene here).
    bool persistent() const { return persistent_; }
    void MarkPersistent() { persistent_ = true; }

    GameObject* parent() const { return parent_; }
    // In the order they were parented here.
    const std::vector<GameObject*>& children() const;
    // Room for `more` children beyond those there are (see Scene::ReserveObjects).
    void ReserveChildren(std::size_t more) { children_.reserve(children_.size() + more); }
    // Re-parents this object (null for the root). The transform keeps its world placement.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    // This object's place among its parent's children (0 for the first); 0 for a root.
    std::size_t siblingIndex() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    std::uint64_t serial() const { return serial_; }
    bool isDestroyPending() const { return destroyPending_; }
    bool isDestroyRequested() const { return destroyRequested_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;
    friend class ObjectPool;
    GameObject(Scene& scene, std::string name, std::uint64_t serial);

    struct Hooks {
        bool frame, lateFrame, physicsStep, pointerTarget, appLife;
    };
    void AttachComponent(std::unique_ptr<Component> component, Hooks hooks);
    void UpdateActiveInHierarchy();
    // Brings the components' hooks in line with the object being active (or not) in the scene.
    void ApplyActivity(bool active);
    void AddChild(GameObject& child);
    void RemoveChild(GameObject& child);
    void CompactChildren() const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyPending_ = false;    // it or an ancestor is to be destroyed at the end of the frame
    bool destroyRequested_ = false;  // Destroy was called on this object itself
    std::uint64_t serial_;
    // Where the object pool that made this object keeps it (poolIndex_ -1: from no pool), so
    // that a return finds its entry without a search.
    std::int32_t poolIndex_ = -1;
    std::uint32_t poolEntry_ = 0;
    GameObject* parent_ = nullptr;
    // A removed child leaves a hole (null) at its slot, so removal does not search or shift a
    // long list; the holes are closed up before the list is next read, or when they outnumber
    // the children.
    mutable std::vector<GameObject*> children_;
    mutable std::size_t childHoles_ = 0;
    mutable std::size_t siblingSlot_ = 0;  // this object's slot in its parent's children_
    std::vector<std::unique_ptr<Component>> components_;
    // What GetComponent found for each type asked (null for none), until the components change:
    // a pooled object is asked for the same few components at every use.
    struct FoundComponent {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<FoundComponent> lookups_;
    void ForgetLookups() { lookups_.clear(); }
    Transform transform_;
};

namespace detail {
template <class Member>
struct MemberOwner;
template <class Owner, class Result, class... Args>
struct MemberOwner<Result (Owner::*)(Args...)> {
    using type = Owner;
};
// True when T (or a class between it and Component) overrides the hook.
template <class T, class Hook>
constexpr bool Overrides(Hook hook) {
    return !std::is_same_v<typename MemberOwner<Hook>::type, Component>;
}
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Hooks hooks{detail::Overrides<T>(&T::OnFrame), detail::Overrides<T>(&T::OnLateFrame),
                detail::Overrides<T>(&T::OnPhysicsStep), T::kPointerTarget,
                detail::Overrides<T>(&T::OnAppPause) || detail::Overrides<T>(&T::OnAppQuit)};
    AttachComponent(std::move(component), hooks);
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const FoundComponent& known : lookups_)
        if (known.type == type) return static_cast<T*>(known.found);
    T* found = nullptr;
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyPending_) {
            found = typed;
            break;
        }
    lookups_.push_back({type, const_cast<void*>(static_cast<const void*>(found))});
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyPending_)
            result.push_back(typed);
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : children())
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine

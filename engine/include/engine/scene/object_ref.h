#pragma once
// References that never dangle: they remember an object's serial and answer null once the
// object is gone. Serials are never reused.

#include <cstdint>

namespace engine {

class Component;
class GameObject;

namespace detail {
Component* LiveComponent(std::uint64_t serial);
GameObject* LiveGameObject(std::uint64_t serial);
// How many objects and components have gone so far. A reference found live when this count
// was the same is live still (serials are never reused), so it skips the table lookup: a
// board's build, which destroys nothing, resolves each reference once.
inline std::uint64_t liveRemovals = 0;
}  // namespace detail

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) : serial_(component ? component->serial() : 0), ptr_(component) {}
    T* Get() const {
        if (!serial_) return nullptr;
        if (checkedAt_ != detail::liveRemovals) {
            if (!detail::LiveComponent(serial_)) return nullptr;
            checkedAt_ = detail::liveRemovals;
        }
        return ptr_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ComponentRef& other) const { return serial_ == other.serial_; }

private:
    std::uint64_t serial_ = 0;
    T* ptr_ = nullptr;
    // The removal count at which it was last found live (never matches before the first look).
    mutable std::uint64_t checkedAt_ = ~std::uint64_t{0};
};

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object);
    GameObject* Get() const {
        if (!serial_) return nullptr;
        if (found_ && checkedAt_ == detail::liveRemovals) return found_;
        found_ = detail::LiveGameObject(serial_);
        checkedAt_ = detail::liveRemovals;
        return found_;
    }
    GameObject* operator->() const { return Get(); }
    GameObject& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return serial_ == other.serial_; }

private:
    std::uint64_t serial_ = 0;
    // What the last look found, and the removal count then.
    mutable GameObject* found_ = nullptr;
    mutable std::uint64_t checkedAt_ = 0;
};

}  // namespace engine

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
}  // namespace detail

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) : serial_(component ? component->serial() : 0), ptr_(component) {}
    T* Get() const { return serial_ && detail::LiveComponent(serial_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ComponentRef& other) const { return serial_ == other.serial_; }

private:
    std::uint64_t serial_ = 0;
    T* ptr_ = nullptr;
};

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object);
    GameObject* Get() const { return serial_ ? detail::LiveGameObject(serial_) : nullptr; }
    GameObject* operator->() const { return Get(); }
    GameObject& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return serial_ == other.serial_; }

private:
    std::uint64_t serial_ = 0;
};

}  // namespace engine

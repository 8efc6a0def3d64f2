#pragma once
// A component: behaviour attached to a scene object. Override the hooks you need; the scene calls
// only the per-frame hooks a component overrides, so idle components cost nothing per frame.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/routine.h"

namespace engine {

class Collider;
class GameObject;
class Scene;
class Clock;
class Input;
class Transform;

class Component {
public:
    // Set by the UI elements the pointer can land on: the scene keeps those on a list of their
    // own, so a hit test walks the UI and not the whole world.
    static constexpr bool kPointerTarget = false;

    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Lifecycle hooks. OnCreate runs when the component comes to life (at scene load, or at once
    // when added later); OnStart before its first frame.
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnAppPause(bool paused) {}
    virtual void OnAppQuit() {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    const Clock& time() const;
    const Input& input() const;
    std::uint64_t serial() const { return serial_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isCreated() const { return created_; }
    // It or its object is to be destroyed at the end of the frame.
    bool isDestroyPending() const;

    template <class T>
    T* GetComponent() const;

    // Routines owned by this component; they end when it is disabled or destroyed, and one
    // cannot be started (nor a call delayed) while it is inactive, disabled or being destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Delayed and repeating calls, named so they can be cancelled or tested for.
    void Invoke(const std::string& name, std::function<void()> fn, double delay);
    void InvokeRepeating(const std::string& name, std::function<void()> fn, double delay,
                         double period);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;  // its enable hook ran and its disable hook has not
    bool destroyPending_ = false;
    bool wantsFrame_ = false;
    bool wantsLateFrame_ = false;
    bool wantsPhysicsStep_ = false;
    bool pointerTarget_ = false;
    bool wantsAppLife_ = false;  // overrides OnAppPause or OnAppQuit
};

}  // namespace engine

#include "engine/scene/game_object.h"

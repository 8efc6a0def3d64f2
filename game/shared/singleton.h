#pragma once
// Single-instance managers: a component class with one registered instance reached through
// Instance(). A lookup finds or makes the instance; a second instance made in the scene logs
// "<ClassName>Destroyed" and removes its own object, leaving the first one in force.

#include <string>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/shared/type_name.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    // The registered instance; found in the scene or made on first access. Never null.
    static T& Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    // The base creation step: register, or remove this duplicate.
    void OnCreate() override { RegisterOrRemoveDuplicate(); }

    static inline engine::ComponentRef<T> instance;

protected:
    void RegisterOrRemoveDuplicate();
};

template <class T>
T& Singleton<T>::Instance() {
    if (T* registered = instance.Get()) return *registered;
    engine::Scene* scene = engine::Scene::Current();
    if (T* found = scene->FindObjectOfType<T>()) {
        instance = found;
        return *found;
    }
    T& made = scene->CreateObject(SimpleTypeName<T>()).template AddComponent<T>();
    instance = &made;
    return made;
}

template <class T>
void Singleton<T>::RegisterOrRemoveDuplicate() {
    T* self = static_cast<T*>(this);
    T* registered = instance.Get();
    if (!registered) {
        instance = self;
        gameObject().MarkPersistent();
    } else if (registered != self) {
        engine::Log::Info(SimpleTypeName<T>() + "Destroyed");
        scene().Destroy(gameObject());
    }
}

}  // namespace game

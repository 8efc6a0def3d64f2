#pragma once
// Single-instance managers: a component class with one registered instance, `instance`, reached
// through Instance(). A lookup finds or makes the instance; a second instance made in the scene
// removes its own object, leaving the first one in force. The one mechanism for every manager;
// the small differences between them are options:
//   logDuplicate  a removed duplicate writes "<ClassName>Destroyed" to the debug log
//   persistent    the registered instance's object survives scene changes
// A manager that is also one of the interfaces others hold it by names that interface (a
// component) as Base.
// A class that must be registered by lookup alone overrides OnCreate without calling the base.

#include <cstdlib>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/shared/type_name.h"

namespace game {

struct SingletonOptions {
    bool logDuplicate = true;
    bool persistent = true;
};

template <class T, SingletonOptions Options = SingletonOptions{}, class Base = engine::Component>
class Singleton : public Base {
public:
    // The registered instance; found in `scene` or made there on first access. Never null, and
    // never an instance whose object is on its way out.
    static T& Instance(engine::Scene& scene);
    // The same in the current scene; there must be one.
    static T& Instance();
    static bool HasInstance() { return Registered() != nullptr; }

    // The base creation step: register, or remove this duplicate.
    void OnCreate() override { RegisterOrRemoveDuplicate(); }

    static inline engine::ComponentRef<T> instance;

protected:
    // Registers this component when none is; true when this is the registered one afterwards.
    bool RegisterOrRemoveDuplicate();

private:
    static T* Registered();
};

template <class T, SingletonOptions Options, class Base>
T* Singleton<T, Options, Base>::Registered() {
    T* registered = instance.Get();
    // Destroyed this frame: its object (or the component alone) is marked and goes at frame end.
    if (!registered || registered->gameObject().isDestroyPending()) return nullptr;
    for (T* live : registered->gameObject().template GetComponents<T>())
        if (live == registered) return registered;
    return nullptr;
}

template <class T, SingletonOptions Options, class Base>
T& Singleton<T, Options, Base>::Instance() {
    if (T* registered = Registered()) return *registered;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        engine::Log::Error(SimpleTypeName<T>() + " was asked for with no scene alive");
        std::abort();
    }
    return Instance(*scene);
}

template <class T, SingletonOptions Options, class Base>
T& Singleton<T, Options, Base>::Instance(engine::Scene& scene) {
    T* registered = Registered();
    if (registered && &registered->scene() == &scene) return *registered;
    if (T* found = scene.FindObjectOfType<T>()) {
        instance = found;
        return *found;
    }
    T& made = scene.CreateObject(SimpleTypeName<T>()).template AddComponent<T>();
    instance = &made;
    // Before the scene has loaded a new component would wait for the load; it is needed now.
    scene.CreateNow(made);
    return made;
}

template <class T, SingletonOptions Options, class Base>
bool Singleton<T, Options, Base>::RegisterOrRemoveDuplicate() {
    T* self = static_cast<T*>(this);
    T* registered = Registered();
    if (!registered) {
        instance = self;
        if constexpr (Options.persistent) this->gameObject().MarkPersistent();
        return true;
    }
    if (registered == self) return true;
    if constexpr (Options.logDuplicate) engine::Log::Info(SimpleTypeName<T>() + "Destroyed");
    this->scene().Destroy(this->gameObject());
    return false;
}

}  // namespace game

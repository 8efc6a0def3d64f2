#pragma once
// The scene: owns its objects, its clock, input, routines, main-thread queue and systems, and runs
// the frame. Order of one frame:
//   physics steps (each: physics-step hooks, physics-step routines, systems' physics step)
//   main-thread queue, start hooks, frame hooks, routines and delayed calls, systems' frame,
//   late-frame hooks, systems' late frame, end-of-frame routines, deferred destroys.
// Objects made before Load() come to life together at Load(): every creation hook first, then
// (before the first frame) every start hook.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/io/settings.h"
#include "engine/reactive/main_thread_dispatcher.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/scene_system.h"
#include "engine/storage/prefs_store.h"
#include "engine/time/clock.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::unique_ptr<TimeSource> timeSource = std::make_unique<ManualTimeSource>());
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the single-instance lookups search: the most recently made live scene.
    static Scene* Current();

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Room for `more` objects beyond those there are, made now, so that making them later does
    // not move the scene's long lists in some frame.
    void ReserveObjects(std::size_t more);
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Brings every object made so far to life (creation hooks, then enable hooks).
    void Load();
    bool isLoaded() const { return loaded_; }
    // Runs a component's creation hook now, even before Load() (a lookup that makes a manager
    // early needs it set up at once). Its enable and start hooks still follow at Load().
    void CreateNow(Component& component);

    // Runs one frame that took dt seconds of real time.
    void Frame(double dt);
    // Runs frames of dt until at least seconds of real time have passed.
    void Advance(double seconds, double dt = 1.0 / 60.0);

    void SendAppPause(bool paused);
    void SendAppQuit();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    RoutineScheduler& routines() { return routines_; }
    MainThreadDispatcher& mainThread() { return mainThread_; }

    // Services the game reads through its scene. The preferences store is in memory and the
    // settings empty until the app (or a test) hands in its own.
    PrefsStore& prefs() { return prefs_; }
    void SetPrefs(PrefsStore prefs) { prefs_ = std::move(prefs); }
    const Settings& settings() const { return settings_; }
    void SetSettings(Settings settings) { settings_ = std::move(settings); }
    DataFolder* dataFolder() { return dataFolder_ ? &*dataFolder_ : nullptr; }
    void SetDataFolder(DataFolder folder) { dataFolder_ = std::move(folder); }

    // Lookups (active objects only).
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    GameObject* Find(const std::string& name) const;
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    const std::vector<GameObject*>& objects() const { return order_; }
    // Every UI element the pointer can land on (see Component::kPointerTarget), in the order
    // they were added, whatever their state; a destroyed one leaves a null until the frame ends.
    const std::vector<Component*>& pointerTargets() const { return pointerTargets_; }

    template <class T>
    T& GetSystem();

private:
    friend class GameObject;
    friend class Component;

    void Register(Component& component);
    void BringToLife(Component& component);
    template <class Visit>
    void ForEachComponent(Visit visit);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void StopWork(Component& component);
    void RunPendingStarts();
    void RunPhysicsSteps();
    template <class Hook>
    void CallEach(std::vector<Component*>& list, Hook hook);
    // Marks an object and all below it as going at the end of the frame (also when moved under
    // an object that is going).
    void MarkForDestroy(GameObject& object);
    void FlushDestroys();
    void DestroyObjectsNow();
    void DestroyComponentsNow();
    void KeepObjectsMovedOut();
    void DestroyNow(GameObject& object);
    void DestroyChildrenNow(GameObject& object);
    void EndComponent(Component& component);
    void DestroyComponentNow(Component& component);
    void Unlist(Component& component);
    void CompactLists();

    const std::uint64_t id_;  // this scene's own, never reused
    Clock clock_;
    Input input_;
    RoutineScheduler routines_;
    MainThreadDispatcher mainThread_;
    PrefsStore prefs_ = PrefsStore::InMemory();
    Settings settings_;
    std::optional<DataFolder> dataFolder_;
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> order_;
    std::vector<Component*> frameList_, lateFrameList_, physicsList_, pendingStart_;
    std::vector<Component*> pointerTargets_;
    std::vector<Component*> appLifeList_;  // components with an app pause or quit hook
    // Serials, not pointers: hooks run while these are walked may free what they name.
    std::vector<std::uint64_t> pendingObjectDestroys_;  // objects Destroy was called on
    std::vector<std::uint64_t> markedObjects_;          // those and their children then
    std::vector<std::uint64_t> pendingComponentDestroys_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    double physicsAccumulator_ = 0;
    bool loaded_ = false;
    bool listsDirty_ = false;
    bool tearingDown_ = false;
};

template <class T>
T* Scene::FindObjectOfType() const {
    for (GameObject* object : order_) {
        if (!object->activeInHierarchy() || object->isDestroyPending()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> found;
    for (GameObject* object : order_) {
        if (!object->activeInHierarchy() || object->isDestroyPending()) continue;
        // The object's remembered lookup passes over the many objects without one cheaply.
        if (!object->GetComponent<T>()) continue;
        for (T* component : object->GetComponents<T>()) found.push_back(component);
    }
    return found;
}

template <class T>
T& Scene::GetSystem() {
    // The last scene asked and its system of this kind: components look their system up as they
    // are enabled, a board's worth of them at once. A scene keeps its systems for its whole life
    // and no two scenes share an id, so the pair never goes stale.
    static std::uint64_t cachedScene = 0;
    static T* cached = nullptr;
    if (cached && cachedScene == id_) return *cached;
    auto key = std::type_index(typeid(T));
    auto it = systems_.find(key);
    if (it == systems_.end()) {
        auto system = std::make_unique<T>(*this);
        systemOrder_.push_back(system.get());
        it = systems_.emplace(key, std::move(system)).first;
    }
    cached = static_cast<T*>(it->second.get());
    cachedScene = id_;
    return *cached;
}

}  // namespace engine

#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/live_registry.h"
#include "engine/scene/object_ref.h"

namespace engine {

namespace {
std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}
std::uint64_t NextSceneId() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

Scene::Scene(std::unique_ptr<TimeSource> timeSource)
    : id_(NextSceneId()), clock_(std::move(timeSource)), routines_(clock_) {
    LiveScenes().push_back(this);
}

template <class Visit>
void Scene::ForEachComponent(Visit visit) {
    for (std::size_t i = 0; i < order_.size(); ++i)
        for (std::size_t c = 0; c < order_[i]->components_.size(); ++c)
            visit(*order_[i]->components_[c]);
}

Scene::~Scene() {
    tearingDown_ = true;
    // Index loops: teardown hooks may still make objects and components (which never come to
    // life now, but are freed with the rest).
    ForEachComponent([this](Component& component) {
        if (component.running_) DisableComponent(component);
    });
    ForEachComponent([](Component& component) {
        if (component.created_) component.OnDestroy();
    });
    for (std::size_t i = 0; i < order_.size(); ++i) {
        for (auto& component : order_[i]->components_) detail::UnregisterLive(*component);
        detail::UnregisterLive(*order_[i]);
    }
    std::erase(LiveScenes(), this);
}

Scene* Scene::Current() {
    return LiveScenes().empty() ? nullptr : LiveScenes().back();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object =
        std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), detail::NextSerial()));
    GameObject& made = *object;
    detail::RegisterLive(made);
    owned_.push_back(std::move(object));
    order_.push_back(&made);
    if (parent) made.SetParent(parent, false);
    return made;
}

void Scene::ReserveObjects(std::size_t more) {
    owned_.reserve(owned_.size() + more);
    order_.reserve(order_.size() + more);
}

void Scene::Register(Component& component) {
    if (component.wantsFrame_) frameList_.push_back(&component);
    if (component.wantsLateFrame_) lateFrameList_.push_back(&component);
    if (component.wantsPhysicsStep_) physicsList_.push_back(&component);
    if (component.wantsAppLife_) appLifeList_.push_back(&component);
    if (component.pointerTarget_) pointerTargets_.push_back(&component);
    // Added at run time to a live object: it comes to life at once.
    GameObject& object = component.gameObject();
    if (loaded_ && object.activeInHierarchy() && !object.destroyPending_) BringToLife(component);
}

void Scene::Load() {
    if (loaded_) return;
    loaded_ = true;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        GameObject* object = order_[i];
        for (std::size_t c = 0; c < object->components_.size(); ++c) {
            Component& component = *object->components_[c];
            // An earlier creation hook may have destroyed this object or this component.
            if (!object->activeInHierarchy() || object->destroyPending_ ||
                component.destroyPending_)
                continue;
            if (!component.created_)
                BringToLife(component);
            else if (component.enabled_)
                EnableComponent(component);  // created early by CreateNow
        }
    }
}

void Scene::CreateNow(Component& component) {
    if (component.created_ || component.destroyPending_) return;
    if (loaded_) {
        if (component.gameObject().activeInHierarchy()) BringToLife(component);
        return;
    }
    component.created_ = true;
    component.OnCreate();
}

void Scene::BringToLife(Component& component) {
    if (tearingDown_) return;
    component.created_ = true;
    component.OnCreate();
    // The creation hook may have destroyed the component or its object: then it never runs.
    if (component.enabled_ && !component.isDestroyPending() &&
        component.gameObject().activeInHierarchy())
        EnableComponent(component);
}

void Scene::EnableComponent(Component& component) {
    if (component.running_) return;
    component.running_ = true;
    component.OnEnable();
    if (!component.started_) pendingStart_.push_back(&component);
}

void Scene::DisableComponent(Component& component) {
    if (!component.running_) return;
    component.running_ = false;
    component.OnDisable();
    StopWork(component);
}

void Scene::RunPendingStarts() {
    // On an object about to be destroyed, a start waits for the end of the frame: the object
    // goes (and the start with it) or was moved out from under the destroyed parent and stays.
    std::vector<Component*> waiting;
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* component : batch) {
            // A component disabled before its start waits until it is enabled again.
            if (!component || component->started_ || !component->running_) continue;
            if (component->isDestroyPending()) {
                waiting.push_back(component);
                continue;
            }
            component->started_ = true;
            component->OnStart();
        }
    }
    pendingStart_ = std::move(waiting);
}

template <class Hook>
void Scene::CallEach(std::vector<Component*>& list, Hook hook) {
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Component* component = list[i];
        if (component && component->running_ && component->started_ &&
            !component->destroyPending_ && !component->gameObject_->destroyPending_)
            (component->*hook)();
    }
}

void Scene::RunPhysicsSteps() {
    physicsAccumulator_ += clock_.deltaTime();
    double step = clock_.fixedDeltaTime();
    // The small margin keeps a frame of exactly one fixed step from being rounded away.
    while (physicsAccumulator_ + 1e-9 >= step) {
        physicsAccumulator_ -= step;
        clock_.AdvanceFixedStep();
        CallEach(physicsList_, &Component::OnPhysicsStep);
        routines_.Resume(RoutineScheduler::Phase::PhysicsStep);
        for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->PhysicsStep(*this);
        RunPendingStarts();
    }
}

void Scene::Frame(double dt) {
    if (!loaded_) Load();
    clock_.BeginFrame(dt);
    RunPendingStarts();
    RunPhysicsSteps();
    mainThread_.Drain();
    RunPendingStarts();
    CallEach(frameList_, &Component::OnFrame);
    routines_.Resume(RoutineScheduler::Phase::Frame);
    routines_.RunDueInvokes();
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->Frame(*this);
    CallEach(lateFrameList_, &Component::OnLateFrame);
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->LateFrame(*this);
    routines_.Resume(RoutineScheduler::Phase::EndOfFrame);
    FlushDestroys();
    input_.EndFrame();
    if (listsDirty_) CompactLists();
}

void Scene::Advance(double seconds, double dt) {
    double target = clock_.unscaledTime() + seconds - 1e-9;
    while (clock_.unscaledTime() < target) Frame(dt);
}

// Only the components that listen are walked (a board's pins do not), in the order they joined.
void Scene::SendAppPause(bool paused) {
    for (std::size_t i = 0; i < appLifeList_.size(); ++i)
        if (Component* component = appLifeList_[i]; component && component->running_)
            component->OnAppPause(paused);
}

void Scene::SendAppQuit() {
    for (std::size_t i = 0; i < appLifeList_.size(); ++i)
        if (Component* component = appLifeList_[i]; component && component->running_)
            component->OnAppQuit();
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (GameObject* object : order_)
        if (object->activeInHierarchy() && !object->destroyPending_ && object->tag() == tag)
            return object;
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (GameObject* object : order_)
        if (object->activeInHierarchy() && !object->destroyPending_ && object->tag() == tag)
            found.push_back(object);
    return found;
}

GameObject* Scene::Find(const std::string& name) const {
    for (GameObject* object : order_)
        if (object->activeInHierarchy() && !object->destroyPending_ && object->name() == name)
            return object;
    return nullptr;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    pendingObjectDestroys_.push_back(object.serial_);
    MarkForDestroy(object);
}

void Scene::MarkForDestroy(GameObject& object) {
    // Children go with their parent; they test as destroyed from now on, and their routines
    // and delayed calls end at once rather than at the end of the frame.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* doomed = stack.back();
        stack.pop_back();
        if (!doomed->destroyPending_) markedObjects_.push_back(doomed->serial_);
        doomed->destroyPending_ = true;
        for (auto& component : doomed->components_) StopWork(*component);
        stack.insert(stack.end(), doomed->children().begin(), doomed->children().end());
    }
}

void Scene::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    component.gameObject_->ForgetLookups();  // it no longer counts for GetComponent
    StopWork(component);
    pendingComponentDestroys_.push_back(component.serial_);
}

void Scene::StopWork(Component& component) {
    routines_.StopAll(component.serial_);
    routines_.CancelAllInvokes(component.serial_);
}

// What goes is decided here, from the hierarchy as it now stands: an object Destroy was called on
// goes with everything now under it; a child marked with its parent but moved out from under it
// since (as a pool does on return) stays. Destroy hooks may ask for more; that is done too.
void Scene::FlushDestroys() {
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        DestroyComponentsNow();
        DestroyObjectsNow();
        KeepObjectsMovedOut();
    }
}

void Scene::DestroyComponentsNow() {
    std::vector<std::uint64_t> serials;
    serials.swap(pendingComponentDestroys_);
    for (std::uint64_t serial : serials) {
        Component* component = detail::LiveComponent(serial);
        if (!component) continue;  // went with its object
        // On an object still marked: it goes with the object, or alone once the object stays.
        if (component->gameObject_->destroyPending_)
            pendingComponentDestroys_.push_back(serial);
        else
            DestroyComponentNow(*component);
    }
}

void Scene::DestroyObjectsNow() {
    std::vector<std::uint64_t> serials;
    serials.swap(pendingObjectDestroys_);
    for (std::uint64_t serial : serials)
        if (GameObject* object = detail::LiveGameObject(serial)) DestroyNow(*object);
}

namespace {
bool DestroyRequestedAtOrAbove(const GameObject& object) {
    for (const GameObject* up = &object; up; up = up->parent())
        if (up->isDestroyRequested()) return true;
    return false;
}
}  // namespace

void Scene::KeepObjectsMovedOut() {
    std::vector<std::uint64_t> serials;
    serials.swap(markedObjects_);
    for (std::uint64_t serial : serials) {
        GameObject* object = detail::LiveGameObject(serial);
        if (!object || !object->destroyPending_) continue;
        if (DestroyRequestedAtOrAbove(*object)) {
            markedObjects_.push_back(serial);  // asked for by a destroy hook; goes next round
            continue;
        }
        object->destroyPending_ = false;
        // Hooks skipped while it was marked (a deactivation, a late component) catch up now.
        if (loaded_) object->ApplyActivity(object->activeInHierarchy());
    }
}

void Scene::EndComponent(Component& component) {
    DisableComponent(component);
    if (component.created_) component.OnDestroy();
    StopWork(component);
    Unlist(component);
    detail::UnregisterLive(component);
}

void Scene::DestroyComponentNow(Component& component) {
    EndComponent(component);
    auto& list = component.gameObject_->components_;
    component.gameObject_->ForgetLookups();
    std::erase_if(list, [&](const auto& owned) { return owned.get() == &component; });
}

void Scene::DestroyNow(GameObject& object) {
    // Also when it was moved under a destroyed parent after the destroy call.
    object.destroyPending_ = true;
    // Hooks may add children and components while it goes; those go too.
    std::size_t ended = 0;
    do {
        DestroyChildrenNow(object);
        for (; ended < object.components_.size(); ++ended) EndComponent(*object.components_[ended]);
    } while (!object.children().empty());
    if (object.parent_) object.parent_->RemoveChild(object);
    detail::UnregisterLive(object);
    std::erase(order_, &object);
    std::erase_if(owned_, [&](const auto& owned) { return owned.get() == &object; });
}

void Scene::DestroyChildrenNow(GameObject& object) {
    // By serial: a child's hooks may move its siblings away or free them.
    std::vector<std::uint64_t> serials;
    serials.reserve(object.children().size());
    for (GameObject* child : object.children()) serials.push_back(child->serial_);
    for (std::uint64_t serial : serials) {
        GameObject* child = detail::LiveGameObject(serial);
        if (child && child->parent_ == &object) DestroyNow(*child);
    }
}

void Scene::Unlist(Component& component) {
    for (auto* list : {&frameList_, &lateFrameList_, &physicsList_, &pendingStart_})
        for (auto& entry : *list)
            if (entry == &component) entry = nullptr;
    if (component.wantsAppLife_)
        std::replace(appLifeList_.begin(), appLifeList_.end(), &component,
                     static_cast<Component*>(nullptr));
    if (component.pointerTarget_)
        std::replace(pointerTargets_.begin(), pointerTargets_.end(), &component,
                     static_cast<Component*>(nullptr));
    listsDirty_ = true;
}

void Scene::CompactLists() {
    for (auto* list : {&frameList_, &lateFrameList_, &physicsList_, &pointerTargets_, &appLifeList_})
        std::erase(*list, nullptr);
    listsDirty_ = false;
}

}  // namespace engine

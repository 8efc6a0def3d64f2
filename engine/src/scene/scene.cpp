#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/live_registry.h"

namespace engine {

namespace {
std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}
}  // namespace

Scene::Scene(std::unique_ptr<TimeSource> timeSource)
    : clock_(std::move(timeSource)), routines_(clock_) {
    LiveScenes().push_back(this);
}

Scene::~Scene() {
    tearingDown_ = true;
    for (GameObject* object : order_)
        for (auto& component : object->components_)
            if (component->running_) DisableComponent(*component);
    for (GameObject* object : order_)
        for (auto& component : object->components_)
            if (component->created_) component->OnDestroy();
    for (GameObject* object : order_) {
        for (auto& component : object->components_) detail::UnregisterLive(*component);
        detail::UnregisterLive(*object);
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

void Scene::Register(Component& component) {
    if (component.wantsFrame_) frameList_.push_back(&component);
    if (component.wantsLateFrame_) lateFrameList_.push_back(&component);
    if (component.wantsPhysicsStep_) physicsList_.push_back(&component);
    // Added at run time to a live object: it comes to life at once.
    if (loaded_ && component.gameObject().activeInHierarchy()) BringToLife(component);
}

void Scene::Load() {
    if (loaded_) return;
    loaded_ = true;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        GameObject* object = order_[i];
        for (std::size_t c = 0; c < object->components_.size(); ++c) {
            Component& component = *object->components_[c];
            if (object->activeInHierarchy() && !component.created_ && !component.destroyPending_)
                BringToLife(component);
        }
    }
}

void Scene::BringToLife(Component& component) {
    component.created_ = true;
    component.OnCreate();
    if (component.enabled_ && !component.destroyPending_ &&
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
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* component : batch) {
            // A component disabled before its start waits until it is enabled again.
            if (!component || component->started_ || !component->running_) continue;
            component->started_ = true;
            component->OnStart();
        }
    }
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

void Scene::SendAppPause(bool paused) {
    for (std::size_t i = 0; i < order_.size(); ++i)
        for (std::size_t c = 0; c < order_[i]->components_.size(); ++c)
            if (Component& component = *order_[i]->components_[c]; component.running_)
                component.OnAppPause(paused);
}

void Scene::SendAppQuit() {
    for (std::size_t i = 0; i < order_.size(); ++i)
        for (std::size_t c = 0; c < order_[i]->components_.size(); ++c)
            if (Component& component = *order_[i]->components_[c]; component.running_)
                component.OnAppQuit();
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
    if (object.destroyPending_) return;
    pendingObjectDestroys_.push_back(&object);
    // Children go with their parent; they test as destroyed from now on, and their routines
    // and delayed calls end at once rather than at the end of the frame.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* doomed = stack.back();
        stack.pop_back();
        doomed->destroyPending_ = true;
        for (auto& component : doomed->components_) StopWork(*component);
        stack.insert(stack.end(), doomed->children().begin(), doomed->children().end());
    }
}

void Scene::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    StopWork(component);
    pendingComponentDestroys_.push_back(&component);
}

void Scene::StopWork(Component& component) {
    routines_.StopAll(component.serial_);
    routines_.CancelAllInvokes(component.serial_);
}

void Scene::FlushDestroys() {
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        std::vector<Component*> components;
        components.swap(pendingComponentDestroys_);
        for (Component* component : components)
            if (!component->gameObject().destroyPending_) DestroyComponentNow(*component);
        std::vector<GameObject*> objects;
        objects.swap(pendingObjectDestroys_);
        for (GameObject* object : objects) DestroyNow(*object);
    }
}

void Scene::DestroyComponentNow(Component& component) {
    DisableComponent(component);
    if (component.created_) component.OnDestroy();
    StopWork(component);
    Unlist(component);
    detail::UnregisterLive(component);
    auto& list = component.gameObject_->components_;
    std::erase_if(list, [&](const auto& owned) { return owned.get() == &component; });
}

void Scene::DestroyNow(GameObject& object) {
    for (GameObject* child : std::vector<GameObject*>(object.children())) DestroyNow(*child);
    for (auto& component : object.components_) {
        DisableComponent(*component);
        if (component->created_) component->OnDestroy();
        StopWork(*component);
        Unlist(*component);
        detail::UnregisterLive(*component);
    }
    if (object.parent_) object.parent_->RemoveChild(object);
    detail::UnregisterLive(object);
    std::erase(order_, &object);
    std::erase_if(owned_, [&](const auto& owned) { return owned.get() == &object; });
}

void Scene::Unlist(Component& component) {
    for (auto* list : {&frameList_, &lateFrameList_, &physicsList_, &pendingStart_})
        for (auto& entry : *list)
            if (entry == &component) entry = nullptr;
    listsDirty_ = true;
}

void Scene::CompactLists() {
    for (auto* list : {&frameList_, &lateFrameList_, &physicsList_}) std::erase(*list, nullptr);
    listsDirty_ = false;
}

}  // namespace engine

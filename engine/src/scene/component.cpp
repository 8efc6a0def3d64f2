/*
 * Lets a component reach the scene that holds it and hand its routines and delayed calls to that
 * scene's scheduler, filed under the component's serial_. The scene runs the life-cycle hooks;
 * running_ reflects its last enable or disable. GameObject::AttachComponent sets gameObject_ and
 * serial_, so a component's constructor must not call the forwarding methods.
 */
#include "engine/scene/component.h"

#include "engine/log/log.h"
#include "engine/scene/scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}
const Clock& Component::time() const {
    return scene().clock();
}
const Input& Component::input() const {
    return scene().input();
}

// running_ changes before the matching hook, so this is already true inside OnEnable and already
// false inside OnDisable.
bool Component::isActiveAndEnabled() const {
    return running_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only the flag is kept here; BringToLife or ApplyActivity reads enabled_ when the component
    // can next run.
    if (!created_ || destroyPending_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        scene().EnableComponent(*this);
    else
        scene().DisableComponent(*this);
}

bool Component::isDestroyPending() const {
    return destroyPending_ || gameObject_->isDestroyPending();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!running_) {
        Log::Warning("Routine not started: " + gameObject_->name() + " is inactive or disabled");
        return 0;
    }
    // A component awaiting destruction can still be running_ until the end-of-frame flush. Its
    // work was stopped when it was marked, so new work must be refused here.
    if (isDestroyPending()) {
        Log::Warning("Routine not started: " + gameObject_->name() + " is being destroyed");
        return 0;
    }
    return scene().routines().Start(serial_, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    scene().routines().Stop(id);
}
void Component::StopAllRoutines() {
    scene().routines().StopAll(serial_);
}
bool Component::IsRoutineRunning(RoutineId id) const {
    return scene().routines().IsRunning(id);
}

void Component::Invoke(const std::string& name, std::function<void()> fn, double delay) {
    // Dropped without a warning, unlike StartRoutine.
    if (!running_ || isDestroyPending()) return;
    scene().routines().Invoke(serial_, name, std::move(fn), delay);
}

void Component::InvokeRepeating(const std::string& name, std::function<void()> fn, double delay,
                                double period) {
    if (!running_ || isDestroyPending()) return;
    scene().routines().Invoke(serial_, name, std::move(fn), delay, period);
}

void Component::CancelInvoke(const std::string& name) {
    scene().routines().CancelInvoke(serial_, name);
}

void Component::CancelInvoke() {
    scene().routines().CancelAllInvokes(serial_);
}

bool Component::IsInvoking(const std::string& name) const {
    return scene().routines().IsInvoking(serial_, name);
}

}  // namespace engine

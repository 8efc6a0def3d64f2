/*
 * Configures and ends a tween through a weak reference, so a handle may outlive its tween. Calls
 * go through Live(); once the tween is gone or finished, setters do nothing but still return the
 * handle, which keeps chained calls working.
 */
#include "engine/present/tween_handle.h"

namespace engine {

// The returned pointer keeps the tween alive while the caller uses it, even if its list drops it
// meanwhile.
std::shared_ptr<Tween> TweenHandle::Live() const {
    auto tween = tween_.lock();
    return tween && !tween->finished() ? tween : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto tween = Live()) tween->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
    if (auto tween = Live()) tween->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto tween = Live()) {
        tween->loops = loops;
        tween->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto tween = Live()) tween->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetLink(GameObject& object) {
    if (auto tween = Live()) tween->LinkTo(object);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto tween = Live()) tween->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (auto tween = Live()) tween->Kill(complete);
}

bool TweenHandle::alive() const {
    return Live() != nullptr;
}

// Unlike alive(), this is false while the tween still waits out its delay.
bool TweenHandle::playing() const {
    auto tween = Live();
    return tween && tween->started();
}

}  // namespace engine

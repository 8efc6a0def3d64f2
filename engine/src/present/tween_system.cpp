/*
 * Creates tweens for transforms and plain float values, keeps them in one list and advances them
 * once per frame. Each factory builds a capture step that reads the start value and an apply step
 * that writes a mix of start and target, then hands the tween to Add. Tweens on an object are also
 * linked to it, which is how KillTweensOf finds them. Finished tweens stay in the list until the
 * end of the next Frame, so code that reads the list has to allow for them.
 */
#include "engine/present/tween_system.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {

namespace {
// Reads a value of the object at the start and writes the mix of start and target.
template <class Value, class Read, class Write, class Mix>
std::shared_ptr<Tween> ObjectTween(GameObject& object, Value to, double duration, Read read,
                                   Write write, Mix mix) {
    // The lambdas hold a reference instead of a pointer, so both steps do nothing once the object
    // is gone.
    ObjectRef ref(&object);
    // Shared by both lambdas: capture writes the start value that apply reads later. Until capture
    // has run it equals the target, so a mix would yield the target.
    auto start = std::make_shared<Value>(to);
    auto capture = [ref, start, read] {
        if (GameObject* target = ref.Get()) *start = read(target->transform());
    };
    auto apply = [ref, start, to, write, mix](double t) {
        if (GameObject* target = ref.Get()) write(target->transform(), mix(*start, to, t));
    };
    return std::make_shared<Tween>(capture, apply, duration);
}

glm::vec3 MixVector(const glm::vec3& a, const glm::vec3& b, double t) {
    return a + (b - a) * static_cast<float>(t);
}

glm::quat MixRotation(const glm::quat& a, const glm::quat& b, double t) {
    return glm::slerp(a, b, static_cast<float>(t));
}
}  // namespace

// Works on the world position, while MoveLocal, Scale and Rotate work on values relative to the
// parent.
TweenHandle TweenSystem::Move(GameObject& object, const glm::vec3& to, double duration) {
    auto tween = ObjectTween(
        object, to, duration, [](const Transform& t) { return t.position(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); }, MixVector);
    return AddLinked(tween, object);
}

TweenHandle TweenSystem::MoveLocal(GameObject& object, const glm::vec3& to, double duration) {
    auto tween = ObjectTween(
        object, to, duration, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }, MixVector);
    return AddLinked(tween, object);
}

TweenHandle TweenSystem::Scale(GameObject& object, const glm::vec3& to, double duration) {
    auto tween = ObjectTween(
        object, to, duration, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }, MixVector);
    return AddLinked(tween, object);
}

TweenHandle TweenSystem::Scale(GameObject& object, float to, double duration) {
    return Scale(object, glm::vec3(to), duration);
}

TweenHandle TweenSystem::Rotate(GameObject& object, const glm::quat& to, double duration) {
    auto tween = ObjectTween(
        object, to, duration, [](const Transform& t) { return t.localRotation(); },
        [](Transform& t, const glm::quat& q) { t.SetLocalRotation(q); }, MixRotation);
    return AddLinked(tween, object);
}

TweenHandle TweenSystem::To(std::function<float()> get, std::function<void(float)> set, float to,
                            double duration) {
    // Shared between the two lambdas as in ObjectTween. Without a getter it keeps the target
    // value, and the setter then receives the target throughout.
    auto start = std::make_shared<float>(to);
    auto capture = [start, get] {
        if (get) *start = get();
    };
    auto apply = [start, set, to](double t) {
        if (set) set(*start + (to - *start) * static_cast<float>(t));
    };
    return Add(std::make_shared<Tween>(capture, apply, duration));
}

TweenHandle TweenSystem::Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                              float to, double duration) {
    return To(std::move(getAlpha), std::move(setAlpha), to, duration);
}

TweenHandle TweenSystem::Value(float from, float to, double duration,
                               std::function<void(float)> set) {
    auto apply = [set, from, to](double t) {
        if (set) set(from + (to - from) * static_cast<float>(t));
    };
    // The start is already known, so there is no capture step. Going from 10 to 20, t = 0.25
    // passes 12.5 to the setter.
    return Add(std::make_shared<Tween>(nullptr, apply, duration));
}

TweenHandle TweenSystem::Add(std::shared_ptr<Tween> tween) {
    // Frame compares this stamp with the current frame, so a new tween first advances in a later
    // frame, wherever in the frame it was added.
    tween->bornFrame_ = scene_.clock().frameCount();
    tweens_.push_back(tween);
    return TweenHandle(tween);
}

TweenHandle TweenSystem::AddLinked(std::shared_ptr<Tween> tween, GameObject& object) {
    // Linked before it enters the list, so a listed object tween can already be found by
    // KillTweensOf.
    tween->LinkTo(object);
    return Add(std::move(tween));
}

void TweenSystem::KillTweensOf(GameObject& object, bool includeChildren, bool complete) {
    auto movesIt = [&](const std::shared_ptr<Tween>& tween) {
        // Linked to the object itself or (with includeChildren) to something below it.
        for (GameObject* up = tween->linkedObject(); up; up = up->parent()) {
            if (up == &object) return true;
            // Without includeChildren only the linked object itself is compared, and the climb
            // ends after one step.
            if (!includeChildren) break;
        }
        return false;
    };
    // Most objects handed back to a pool have nothing moving them: nothing is copied then.
    if (std::none_of(tweens_.begin(), tweens_.end(), movesIt)) return;
    // Copied: a completion call may start or end other tweens.
    std::vector<std::shared_ptr<Tween>> tweens = tweens_;
    // The link is tested again just before each Kill, because an earlier completion call may have
    // moved objects to another parent.
    for (const auto& tween : tweens)
        if (movesIt(tween)) tween->Kill(complete);
}

void TweenSystem::KillAll(bool complete) {
    // Kill may run completion calls that add to the list, so the loop walks a copy. Tweens added
    // by those calls are not in the copy and keep running.
    std::vector<std::shared_ptr<Tween>> tweens = tweens_;
    for (const auto& tween : tweens) tween->Kill(complete);
}

std::size_t TweenSystem::activeCount() const {
    // Ended tweens may still be listed until Frame removes them, so the size of the list would be
    // too high.
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->finished(); }));
}

void TweenSystem::Frame(Scene& scene) {
    const Clock& clock = scene.clock();
    // By index, holding each tween: completion calls may add tweens while this runs.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // The local shared pointer keeps the tween alive even if a completion call makes the list
        // grow and reallocate.
        std::shared_ptr<Tween> tween = tweens_[i];
        // The loop reaches tweens added during this pass too, but their stamp equals the current
        // frame and they wait for the next one.
        if (tween->finished() || tween->bornFrame_ == clock.frameCount()) continue;
        tween->Advance(tween->unscaled ? clock.unscaledDeltaTime() : clock.deltaTime());
    }
    // Removal waits until the loop is over, so the indices above stay valid.
    std::erase_if(tweens_, [](const auto& tween) { return tween->finished(); });
}

}  // namespace engine

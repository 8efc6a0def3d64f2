/*
 * Keeps the list of enrolled animators and advances each active one once per frame, by scaled or
 * unscaled time as the animator asks.
 */
#include "engine/present/animator_system.h"

#include <algorithm>

#include "engine/present/animator.h"
#include "engine/scene/scene.h"

namespace engine {

void AnimatorSystem::Enrol(Animator& animator) {
    ComponentRef<Animator> ref(&animator);
    // A second entry for the same animator would advance it twice per frame.
    if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end())
        animators_.push_back(ref);
}

void AnimatorSystem::Withdraw(Animator& animator) {
    std::erase(animators_, ComponentRef<Animator>(&animator));
}

void AnimatorSystem::Frame(Scene& scene) {
    const Clock& clock = scene.clock();
    // A copy: a bound float setter may switch animators off (and so withdraw them) mid-walk.
    std::vector<ComponentRef<Animator>> animators = animators_;
    for (const auto& ref : animators)
        if (Animator* animator = ref.Get(); animator && animator->isActiveAndEnabled())
            animator->Advance(animator->unscaledTime ? clock.unscaledDeltaTime()
                                                     : clock.deltaTime());
    std::erase_if(animators_, [](const auto& ref) { return !ref; });
}

}  // namespace engine

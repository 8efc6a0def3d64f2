#include "engine/present/particle_effect.h"

#include "engine/scene/scene.h"

namespace engine {

void ParticleEffect::Play() {
    // A hidden effect has nothing to show; it plays when asked again once shown.
    if (!enabled() || !gameObject().activeInHierarchy()) return;
    startTime_ = time().time();
    playing_ = true;
}

double ParticleEffect::elapsed() const {
    return playing_ ? time().time() - startTime_ : 0.0;
}

bool ParticleEffect::isPlaying() const {
    return playing_ && (loop_ || elapsed() < duration_);
}

glm::vec3 ParticleEffect::position() const {
    return transform().position();
}

void ParticleEffect::OnEnable() {
    if (playOnEnable_) Play();
}

}  // namespace engine

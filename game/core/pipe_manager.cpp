/*
 * Keeps the list of beads in flight and moves each one toward its target every frame. Launch
 * passes the bead to its PipeScript, which sets the target and registers itself back through
 * AddPipe; from then on OnFrame moves it until it lands, is removed or no longer exists. The
 * scene's current level decides whether beads advance, and a landing plays the particle effect at
 * the target.
 */
#include "game/core/pipe_manager.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/log/log.h"
#include "engine/present/particle_effect.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/pipe_script.h"

namespace game {

namespace {

// Moves from `from` toward `to` by at most maxStep, never past it.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    glm::vec3 gap = to - from;
    float distance = glm::length(gap);
    // Returning `to` itself makes the last step exact, and a zero distance never reaches the
    // division. With a distance of 2 and a maxStep of 0.1, the gap is scaled by 0.05.
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + gap * (maxStep / distance);
}

}  // namespace

void PipeManager::Launch(engine::GameObject& bead, const engine::GameObject& pin) {
    if (auto* pipe = bead.GetComponent<PipeScript>())
        pipe->FlyOnto(*this, pin);
    else
        engine::Log::Warning(bead.name() + " is no flying bead: it stays where it was taken");
}

void PipeManager::AddPipe(PipeScript& pipeScript) {
    movingPipes.emplace_back(&pipeScript);
}

void PipeManager::RemovePipe(const PipeScript& pipeScript) {
    // Does nothing when the bead is not listed, so a bead that has already landed may still be
    // removed.
    std::erase_if(movingPipes, [&](const engine::ComponentRef<PipeScript>& moving) {
        return moving.Get() == &pipeScript;
    });
}

bool PipeManager::IsMoving(const PipeScript& pipeScript) const {
    return std::any_of(movingPipes.begin(), movingPipes.end(),
                       [&](const auto& moving) { return moving.Get() == &pipeScript; });
}

void PipeManager::OnFrame() {
    if (movingPipes.empty()) return;
    const bool beadStage = InBeadStage();
    // Scaling by the frame time keeps the speed independent of the frame rate: a 0.02 s frame
    // moves a bead 0.1 units.
    const float maxStep = kFlightSpeed * static_cast<float>(time().deltaTime());
    // One walk: beads that land (or are gone) drop out, the others keep their order.
    std::erase_if(movingPipes, [&](const engine::ComponentRef<PipeScript>& moving) {
        PipeScript* pipe = moving.Get();
        return !pipe || FlyOrLand(*pipe, beadStage, maxStep);
    });
}

bool PipeManager::FlyOrLand(PipeScript& pipe, bool beadStage, float maxStep) {
    engine::Transform& bead = pipe.transform();
    glm::vec3 gap = pipe.target - bead.position();
    // Compares squares to spare a square root; 1e-4 means 0.01 units. The test comes before the
    // move, so a bead that reaches its target in this frame lands in the next one.
    if (glm::dot(gap, gap) < kLandingDistanceSquared) {
        PlayBurst(pipe);
        return true;
    }
    if (beadStage) bead.SetPosition(MoveTowards(bead.position(), pipe.target, maxStep));
    return false;
}

bool PipeManager::InBeadStage() const {
    const LevelManager* levels = _levelManager.Get();
    const Level* level = levels ? levels->currentLevel() : nullptr;
    // Without a level manager or a current level this is false, and beads in the air hang where
    // they are.
    return level && level->currentStage == 1;
}

void PipeManager::PlayBurst(const PipeScript& pipe) {
    engine::ParticleEffect* burst = pipeFitParticle.Get();
    if (!burst) return;
    // The effect is shared by all beads, so it takes this bead's place and colour before it plays.
    burst->transform().SetPosition(pipe.target);
    burst->SetStartColor(pipe.MaterialColour());
    burst->Play();
}

}  // namespace game

#pragma once
// The bead flight, on the dispenser (the object tagged "Player"). A bead taken from its pool at
// a colour button is launched here onto its pin by the placement and flies every frame in a
// straight line onto it; where
// it lands the burst plays in the bead's colour. During the ironing stage beads still in the air
// stop where they are (they land only if they are already there).

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class GameManager;
class LevelManager;
class PipeScript;

class PipeManager : public engine::Component {
public:
    // World units a bead flies per second.
    static constexpr float kFlightSpeed = 5.0f;
    // A bead this close to its target (squared distance below 1e-4) has landed.
    static constexpr float kLandingDistanceSquared = 1e-4f;

    // Beads in flight, in registration order.
    std::vector<engine::ComponentRef<PipeScript>> movingPipes;
    engine::ComponentRef<engine::ParticleEffect> pipeFitParticle;
    // Set on the scene; nothing reads it.
    bool isAdVersion = false;
    // Wired by the scene builder: the catalogue tells the bead stage (beads fly) from the
    // ironing stage; the beads reach the flow (the filled pin, the screen, haptics) through here.
    engine::ComponentRef<LevelManager> _levelManager;
    engine::ComponentRef<GameManager> _gameManager;

    // The bead flies from where it stands onto the pin.
    void Launch(engine::GameObject& bead, const engine::GameObject& pin);
    void AddPipe(PipeScript& pipeScript);
    // Takes a bead out of the flight (returned to its pool, or left where the board build put it).
    void RemovePipe(const PipeScript& pipeScript);
    bool IsMoving(const PipeScript& pipeScript) const;

    void OnFrame() override;

private:
    // True when the bead has landed and leaves the flight.
    bool FlyOrLand(PipeScript& pipe, bool beadStage, float maxStep);
    void PlayBurst(const PipeScript& pipe);
    bool InBeadStage() const;
};

}  // namespace game

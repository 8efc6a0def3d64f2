#pragma once
// The component on every pooled bead. Taken from its pool after a pin was filled, the bead is
// launched onto that pin by the placement through the dispenser's PipeManager, through which it
// also reaches the game manager (the screen, haptics); returned to its pool it leaves the
// flight, gets its trigger back and is parked below the board. Its trigger meets the
// tutorial arrows (which it hides) and, in the ironing stage, the iron, which presses the bead
// flat and counts it once on the progress bar.

#include <glm/vec3.hpp>

#include "engine/present/color.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class GameManager;
class PipeManager;

class PipeScript : public engine::Component {
public:
    // A flown bead lands this far above its pin.
    static constexpr float kTargetHeightAbovePin = 0.05f;
    // The height of a bead pressed by the iron.
    static constexpr float kPressedHeight = -0.025f;
    // Where a bead returned to its pool waits, below the board.
    static constexpr glm::vec3 kParkedPosition{0, -1, 0};

    // Where the bead flies to: the filled pin raised by kTargetHeightAbovePin.
    glm::vec3 target{0, 0, 0};
    // The bead's colour as it was at its latest contact.
    engine::Color colorMaterial;

    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // For a bead the board build restored onto its own pin: it stays where it was put.
    void StandOnPin();
    // Into the flight: it flies onto `pin`, raised by kTargetHeightAbovePin (PipeManager::Launch).
    void FlyOnto(PipeManager& flight, const engine::GameObject& pin);

    // The colour of the bead's material (white for a bead without a renderer).
    engine::Color MaterialColour() const;

private:
    void LeaveFlight();
    void PressUnderIron();
    void SetTriggerEnabled(bool enabled);
    // The flight on the dispenser (the object tagged "Player"); null without one.
    PipeManager* DispenserFlight() const;
    GameManager* Game() const;

    engine::ComponentRef<PipeManager> flight_;
    // Found once: a board's worth of beads returned at a restart would otherwise each look it
    // up for the first time there.
    engine::ComponentRef<engine::Collider> trigger_;
};

}  // namespace game

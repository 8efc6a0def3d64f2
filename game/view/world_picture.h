#pragma once
// What the world shows this frame, sorted into the game's own pieces, each with what its look
// needs; renderers of anything else are kept for a plain drawing.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/present/color.h"
#include "engine/space/bounds.h"
#include "game/board/bead_palette.h"
#include "game/shared/pools.h"

namespace engine {
class MeshRenderer;
class ParticleEffect;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct WorldPicture {
    struct Pin {
        glm::vec3 position;
        engine::Color colour;
        bool lit;  // the guide's highlight ("_FadeEffect" on its material)
        // With the colour-blind symbols on, the symbol of its colour while it holds no bead.
        std::optional<BeadSymbol> symbol{};
    };
    struct Bead {
        std::uint64_t serial;
        Pools pool;  // its shape
        engine::Color colour;
        glm::vec3 position;
        bool pressed, flying;
        bool wrong = false;  // resting on a pin that wants another colour
        // With the colour-blind symbols on, the symbol of its colour.
        std::optional<BeadSymbol> symbol{};
    };
    struct Piece {
        engine::Bounds bounds;
        engine::Color colour;
    };
    struct Button {
        engine::Bounds bounds;
        engine::Color colour;
        bool pressed, chosen;
        // With the colour-blind symbols on, the symbol of its colour.
        std::optional<BeadSymbol> symbol{};
    };
    enum class Burst { BeadFit, LevelComplete, Other };
    // A bounce off a pin, while its feedback lasts.
    struct Bounce {
        double age;  // seconds since it happened
        glm::vec3 pin;
        engine::Color wanted;  // the pin's own colour
    };
    struct Particle {
        const engine::ParticleEffect* effect;
        Burst kind;
    };

    std::vector<Pin> pins;
    std::vector<Bead> beads;
    std::vector<Piece> plates;
    std::vector<Button> buttons;
    std::vector<Particle> particles;
    std::optional<glm::vec3> dispenser, nozzle, guide;
    engine::Color nozzleColour{0.3f, 0.3f, 0.35f, 1};
    std::optional<Piece> finger, paper, iron;
    std::optional<Bounce> bounce;
    // The tutorial arrows shown (a bead passing hides one), pointing up the screen.
    std::vector<glm::vec3> arrows;
    std::vector<engine::MeshRenderer*> otherMeshes;
    std::vector<engine::SpriteRenderer*> otherSprites;
    double time = 0;
    // The colour-blind symbols are on (the pins, beads and buttons carry theirs).
    bool symbolsOn = false;

    void Clear();
};

}  // namespace game

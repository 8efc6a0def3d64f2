/*
 * Turns one walk over a scene's objects into a WorldPicture. Scan sorts each active object by tag,
 * component or name, then runs three passes over the result: wrong colours, replay hiding,
 * symbols. Their order matters: MarkWrongBeads fills the pin table that MarkSymbols looks up, and
 * beads hidden for a replay must be gone before MarkSymbols decides which pins are bare. The table
 * and the bead flags are members reused between frames, so one WorldView can serve only one scan
 * at a time.
 */
#include "game/view/world_view.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "engine/present/material.h"
#include "engine/present/mesh_filter.h"
#include "engine/present/mesh_renderer.h"
#include "engine/present/particle_effect.h"
#include "engine/present/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/board/board_geometry.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/pipe_manager.h"
#include "game/ui/symbols/colour_symbols.h"
#include "game/core/pipe_script.h"
#include "game/core/player_script.h"
#include "game/shared/object_names.h"
#include "game/shared/tags.h"
#include "game/ui/replay/board_replay.h"

namespace game {

namespace {

// Colours nearer than this are one colour (the beads' own test, with room for rounding).
constexpr float kSameColour = 1e-4f;
// The guide's highlight on a pin's material: 1 lit, 0 not.
const char* const kPinHighlight = "_FadeEffect";

// Null counts as not shown, so a GetComponent result can be passed unchecked.
bool Shown(const engine::Component* component) {
    return component && component->isActiveAndEnabled() &&
           !component->gameObject().isDestroyPending();
}

engine::Color ColourOf(const engine::Renderer& renderer) {
    const engine::Material* material = renderer.sharedMaterialView();
    return material ? material->color() : engine::Color::White();
}

// A bead laid by the iron sits lower than any bead standing on its pin.
bool Pressed(const glm::vec3& position) {
    // The margin lets a bead lying at kPressedHeight with a little rounding error still count as
    // pressed.
    return position.y <= PipeScript::kPressedHeight + 0.005f;
}

}  // namespace

void WorldView::Scan(engine::Scene& scene, WorldPicture& out) {
    out.Clear();
    out.time = scene.clock().time();
    static const int highlightId = engine::Material::PropertyToId(kPinHighlight);
    const GameManager* game = GameManager::instance.Get();
    // The global instance may belong to another scene; this scene's own manager is then looked up,
    // so the chosen material comes from the world being drawn.
    if (!game || &game->scene() != &scene) game = scene.FindObjectOfType<GameManager>();
    const engine::Material* chosen = game ? game->lastClickedMat.get() : nullptr;
    const bool held = scene.input().GetMouseButton();

    // Collected before the walk so that each bead needs just one set lookup; handles that give
    // null are skipped.
    std::unordered_set<const PipeScript*> flying;
    if (engine::GameObject* player = scene.FindWithTag(Tags::Player))
        if (auto* flight = player->GetComponent<PipeManager>())
            for (const auto& moving : flight->movingPipes)
                if (const PipeScript* pipe = moving.Get()) flying.insert(pipe);

    // The order of the tests decides the group. Branches ending in continue claim the object,
    // while bursts and sprites fall through, so an object with a sprite and a shown mesh can land
    // in two lists.
    for (engine::GameObject* object : scene.objects()) {
        if (!object->activeInHierarchy() || object->isDestroyPending()) continue;
        auto* mesh = object->GetComponent<engine::MeshRenderer>();
        const bool drawn = Shown(mesh);
        const glm::vec3 at = object->transform().position();
        if (object->CompareTag(Tags::Pin)) {
            if (!drawn) continue;
            const engine::Material* material = mesh->sharedMaterialView();
            out.pins.push_back(
                {at, ColourOf(*mesh), material && material->GetInt(highlightId) == 1});
            continue;
        }
        if (auto* bead = object->GetComponent<PipeScript>()) {
            if (!drawn) continue;
            // The object's name gives the shape; a name that is no Pools value falls back to
            // Pools::Pin.
            auto pool = ParseEnum<Pools>(object->name());
            out.beads.push_back({object->serial(), pool.value_or(Pools::Pin),
                                 ColourOf(*mesh), at, Pressed(at), flying.count(bead) > 0});
            continue;
        }
        if (auto* effect = object->GetComponent<engine::ParticleEffect>()) {
            if (Shown(effect) && effect->isPlaying()) {
                auto kind = object->name() == ObjectNames::BeadFitBurst ? WorldPicture::Burst::BeadFit
                            : object->name() == ObjectNames::LevelCompleteBurst
                                ? WorldPicture::Burst::LevelComplete
                                : WorldPicture::Burst::Other;
                out.particles.push_back({effect, kind});
            }
        }
        if (object->CompareTag(Tags::Player)) {
            // Unlike a pin or bead, the dispenser is recorded even when it has no shown mesh.
            out.dispenser = at;
            if (auto* player = object->GetComponent<PlayerScript>()) {
                const auto& bounce = player->lastBounce;
                const double age = out.time - bounce.time;
                // The age must lie from 0 up to, but not including, 0.8 seconds. At time 10 a
                // bounce from 9.5 is passed on with age 0.5, and one from 9 is dropped.
                if (bounce.count > 0 && age >= 0 && age < kBounceSeconds)
                    out.bounce = WorldPicture::Bounce{age, bounce.pin, bounce.wanted};
            }
            continue;
        }
        if (object->CompareTag(Tags::Arrow)) {
            if (Shown(object->GetComponent<engine::SpriteRenderer>())) out.arrows.push_back(at);
            continue;
        }
        if (auto* sprite = object->GetComponent<engine::SpriteRenderer>())
            if (Shown(sprite)) out.otherSprites.push_back(sprite);
        if (!drawn) continue;
        const std::string& name = object->name();
        WorldPicture::Piece piece{mesh->worldBounds(), ColourOf(*mesh)};
        if (object->CompareTag(Tags::Button)) {
            // Compares the material itself, not its colour, so buttons of equal colour on separate
            // materials stay distinct.
            bool isChosen = chosen && mesh->sharedMaterialView() == chosen;
            bool sunk = object->transform().localPosition().z < kPressedDepth;
            out.buttons.push_back(
                {piece.bounds, piece.colour, sunk || (isChosen && held), isChosen});
        } else if (name == ObjectNames::Pegboard) {
            out.plates.push_back(piece);
        } else if (name == ObjectNames::Nozzle) {
            out.nozzle = at;
            out.nozzleColour = piece.colour;
        } else if (name == ObjectNames::GuideCone) {
            out.guide = at;
        } else if (name == ObjectNames::Finger) {
            out.finger = piece;
        } else if (name == ObjectNames::Paper) {
            out.paper = piece;
        } else if (object->CompareTag(Tags::Iron)) {
            out.iron = piece;
        } else {
            // Borrowed pointers, as in otherSprites: the picture must not be drawn after these
            // renderers are destroyed.
            out.otherMeshes.push_back(mesh);
        }
    }
    MarkWrongBeads(out);
    HideBeadsNotReplayed(scene, out);
    MarkSymbols(scene, out);
}

// Does nothing unless a replay reports a count and the scene has a level with a pin parent. Beads
// carry no pin index here, so the two are matched by grid cell.
void WorldView::HideBeadsNotReplayed(engine::Scene& scene, WorldPicture& out) {
    const BoardReplay* replay = BoardReplay::In(scene);
    const std::optional<int> visible = replay ? replay->visibleBeads() : std::nullopt;
    if (!visible) return;
    LevelManager* levels = LevelManager::instance.Get();
    if (!levels || &levels->scene() != &scene) levels = scene.FindObjectOfType<LevelManager>();
    Level* level = levels ? levels->currentLevel() : nullptr;
    engine::GameObject* pins = level ? level->pinParent.Get() : nullptr;
    if (!pins) return;
    // The beads go down on the pins in the board's order: the pins past the replay's count are
    // still bare.
    auto cellOf = [](const glm::vec3& at) {
        const auto column = std::int64_t(std::lround(at.x / BoardGeometry::kPinSpacing));
        const auto row = std::int64_t(std::lround(at.z / BoardGeometry::kPinSpacing));
        // Packs column and row into one key: column 2, row 5 gives 2000011. Rounding to a cell
        // absorbs small offsets, and height plays no part. Keys stay distinct while the rows span
        // fewer than 1000003.
        return column * 1000003 + row;
    };
    std::unordered_set<std::int64_t> bare;
    const auto& order = pins->children();
    // With a count of 3 and 10 pins, pins 3 to 9 are bare. A negative count is raised to 0 and
    // bares the whole board; a count past the end bares nothing.
    for (std::size_t i = std::size_t(std::max(0, *visible)); i < order.size(); ++i)
        bare.insert(cellOf(order[i]->transform().position()));
    std::erase_if(out.beads, [&](const WorldPicture::Bead& bead) { return bare.count(cellOf(bead.position)) > 0; });
}

// Must run after MarkWrongBeads in the same scan, since PinAt's indexes are used on this frame's
// out.pins.
void WorldView::MarkSymbols(engine::Scene& scene, WorldPicture& out) {
    auto* symbols = scene.FindObjectOfType<ColourSymbols>();
    if (!symbols || !symbols->symbolsShown.Value()) return;
    out.symbolsOn = true;
    // The pins' table is this frame's (MarkWrongBeads filled it from the same pins).
    pinsWithBead_.assign(out.pins.size(), false);
    for (auto& bead : out.beads) {
        bead.symbol = symbols->PaletteColourOf(bead.colour).symbol;
        // A bead in flight gets its symbol but does not cover a pin, so the pin under it keeps its
        // own.
        if (bead.flying) continue;
        if (auto pin = pinColours_.PinAt(bead.position)) pinsWithBead_[*pin] = true;
    }
    for (std::size_t i = 0; i < out.pins.size(); ++i)
        if (!pinsWithBead_[i]) out.pins[i].symbol = symbols->PaletteColourOf(out.pins[i].colour).symbol;
    for (auto& button : out.buttons) button.symbol = symbols->PaletteColourOf(button.colour).symbol;
}

void WorldView::MarkWrongBeads(WorldPicture& out) {
    pinColours_.Fill(out.pins);
    for (auto& bead : out.beads) {
        // Skipped beads keep wrong at false, and so does a bead for which the table finds no pin.
        if (bead.flying || bead.pressed) continue;
        const engine::Color* pin = pinColours_.Find(bead.position);
        // The limit is on the squared distance, so 1e-4 stands for a distance of 0.01 between the
        // colours.
        bead.wrong = pin && engine::Color::DistanceSquared(*pin, bead.colour) >= kSameColour;
    }
}

}  // namespace game

/*
 * Drives a single bead from its launch to its return. FlyOnto sets the target and joins the
 * PipeManager's flight, which does the moving; OnTriggerEnter reacts to arrows and the iron;
 * OnDisable leaves the flight and undoes the pressing for the next use. The bead reaches the game
 * manager through the dispenser, not through the flight it joined.
 */
#include "game/core/pipe_script.h"

#include <cstdio>
#include <string>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/present/haptics.h"
#include "engine/present/sprite_renderer.h"
#include "engine/present/ui_slider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/iron_press_sound.h"
#include "game/core/pipe_manager.h"
#include "game/shared/renderer_extensions.h"
#include "game/shared/tags.h"

namespace game {

namespace {

// The colour as the debug log shows colours: "RGBA(1.000, 0.000, 0.000, 1.000)".
std::string ColourText(const engine::Color& colour) {
    // The sample above takes 32 characters; snprintf cuts longer text to fit the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", colour.r, colour.g, colour.b,
                  colour.a);
    return text;
}

}  // namespace

void PipeScript::OnCreate() {
    trigger_ = GetComponent<engine::Collider>();
}

void PipeScript::OnDisable() {
    // Runs before the check below, so a disabled bead is out of the flight in either case and
    // PipeManager stops moving it.
    LeaveFlight();
    // Only a bead whose object went inactive (returned to its pool) is reset; a scene that is
    // being torn down leaves its objects alone.
    if (gameObject().activeInHierarchy()) return;
    // PressUnderIron switched the trigger off; without this a reused bead could not meet the iron
    // again.
    SetTriggerEnabled(true);
    transform().SetPosition(kParkedPosition);
}

void PipeScript::FlyOnto(PipeManager& flight, const engine::GameObject& pin) {
    // The target is fixed here once; a pin that moved later would not be followed.
    target = pin.transform().position() + glm::vec3(0, kTargetHeightAbovePin, 0);
    flight.AddPipe(*this);
    flight_ = &flight;
}

void PipeScript::LeaveFlight() {
    // flight_ stays set after a landing, so this may ask for a bead that is no longer listed,
    // which RemovePipe accepts.
    if (PipeManager* flight = flight_.Get()) flight->RemovePipe(*this);
    flight_ = {};
}

void PipeScript::StandOnPin() {
    LeaveFlight();
}

void PipeScript::OnTriggerEnter(engine::Collider& other) {
    // Read at the contact because the placement recolours a manually laid bead after launching it;
    // PressUnderIron logs this value.
    colorMaterial = MaterialColour();
    engine::GameObject& touched = other.gameObject();
    if (touched.CompareTag(Tags::Arrow)) {
        if (auto* sprite = touched.GetComponent<engine::SpriteRenderer>())
            sprite->SetEnabled(false);
    } else if (touched.CompareTag(Tags::Iron)) {
        PressUnderIron();
        if (auto* sound = touched.GetComponent<IronPressSound>()) sound->BeadPressed();
    }
}

void PipeScript::PressUnderIron() {
    engine::Log::Info(ColourText(colorMaterial));
    const GameManager* game = Game();
    FlowScreen* screen = game ? game->activeUIManager.Get() : nullptr;
    if (engine::UiSlider* progress = screen ? screen->progressBar() : nullptr)
        progress->SetValue(progress->value() + 1);
    else
        engine::Log::Warning("No progress bar: the pressed bead is not counted");
    // Only the height changes, so the bead stays centred where it stood.
    glm::vec3 at = transform().position();
    transform().SetPosition({at.x, kPressedHeight, at.z});
    // Pressed once is enough: the iron passing again finds no trigger.
    SetTriggerEnabled(false);
    if (game && game->hapticEnabled.Value())
        scene().GetSystem<engine::Haptics>().Pulse(engine::HapticType::Medium);
}

void PipeScript::SetTriggerEnabled(bool enabled) {
    if (engine::Collider* trigger = trigger_.Get()) trigger->SetEnabled(enabled);
}

PipeManager* PipeScript::DispenserFlight() const {
    // Found by tag instead of through flight_, which LeaveFlight empties: a bead that StandOnPin
    // left on its pin must still reach the progress bar when it is ironed.
    engine::GameObject* dispenser = scene().FindWithTag(Tags::Player);
    return dispenser ? dispenser->GetComponent<PipeManager>() : nullptr;
}

GameManager* PipeScript::Game() const {
    const PipeManager* flight = DispenserFlight();
    return flight ? flight->_gameManager.Get() : nullptr;
}

engine::Color PipeScript::MaterialColour() const {
    return RendererExtensions::MaterialColour(gameObject());
}

}  // namespace game

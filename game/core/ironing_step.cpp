/*
 * Turns pointer input into iron movement and watches the progress bar for the end of the ironing.
 * Run handles the drag first, then the dispenser, the hint and the end check. The step keeps no
 * state of its own: the drag's start, the clicked flag and the end-requested flag live in the
 * PlayerScript, so a drag carries on whichever IroningStep runs the next frame. Pressed beads are
 * not detected here, only read from the bar's value.
 */
#include "game/core/ironing_step.h"

#include <algorithm>
#include <charconv>
#include <glm/glm.hpp>
#include <string>

#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/present/animator.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/player_script.h"
#include "game/board/board_geometry.h"
#include "game/shared/number_text.h"

namespace game {

namespace {

glm::vec3 PointerAt(const engine::Input& input) {
    return glm::vec3(input.mousePosition(), 0);
}

}  // namespace

void IroningStep::Run() {
    FollowDrag();
    ParkDispenser();
    ShowHintUntilFirstPress();
    RequestLevelEndWhenAllPressed();
}

void IroningStep::FollowDrag() {
    const engine::Input& input = player_.input();
    engine::GameObject* iron = player_.ironObject.Get();
    if (input.GetMouseButtonDown()) {
        engine::Log::Info("Clicked");
        // The held and release branches act only while this is set. pressedPos and initialPos then
        // stay as they are until the next press, so the target does not drift while the iron
        // catches up.
        player_.clicked = true;
        player_.pressedPos = player_.actualPos = PointerAt(input);
        if (iron) {
            // The tutorial sweep moves the iron itself: the player's drag takes over from it.
            auto* tutorial = iron->GetComponent<engine::Animator>();
            if (tutorial && tutorial->IsPlaying(kIronTutorialState)) tutorial->Stop();
            player_.initialPos = iron->transform().position();
        }
    } else if (input.GetMouseButton() && player_.clicked) {
        engine::Log::Info("Move");
        player_.actualPos = PointerAt(input);
        engine::Log::Info(std::to_string(input.screenWidth()) + " " +
                          NumberText(player_.xMoveSpeed));
        engine::Log::Info(std::to_string(input.screenHeight()));
        MoveIronTowardsPointer();
    } else if (input.GetMouseButtonUp() && player_.clicked) {
        engine::Log::Info("Mouse Up");
        player_.clicked = false;
    }
}

void IroningStep::MoveIronTowardsPointer() {
    engine::GameObject* iron = player_.ironObject.Get();
    const engine::Input& input = player_.input();
    // A zero screen size would make the scales below zero and the travel a division by zero.
    if (!iron || input.screenWidth() <= 0 || input.screenHeight() <= 0) return;
    // With a width of 1080 and xMoveSpeed 10 this is 108 pixels per unit: a 216 pixel drag asks
    // for 2 units, and an iron starting at 0 goes to 1, then 1.5.
    const float pixelsPerUnitX = static_cast<float>(input.screenWidth()) / player_.xMoveSpeed;
    const float pixelsPerUnitZ = static_cast<float>(input.screenHeight()) / player_.yMoveSpeed;
    const Bounds bounds =
        IronBounds(level_.levelImage.width, level_.levelImage.height, SoleHalf(*iron));
    const float targetX =
        std::clamp((player_.actualPos.x - player_.pressedPos.x) / pixelsPerUnitX +
                       player_.initialPos.x,
                   bounds.low.x, bounds.high.x);
    // Vertical screen travel becomes depth on the board, so the y of the bounds holds z here.
    const float targetZ =
        std::clamp(player_.initialPos.z +
                       (player_.actualPos.y - player_.pressedPos.y) / pixelsPerUnitZ,
                   bounds.low.y, bounds.high.y);
    glm::vec3 at = iron->transform().position();
    at.x += (targetX - at.x) * 0.5f;
    at.y += (0 - at.y) * 0.5f;
    at.z += (targetZ - at.z) * 0.5f;
    iron->transform().SetPosition(at);
}

IroningStep::Bounds IroningStep::IronBounds(int width, int height, glm::vec2 soleHalf) {
    const BoardGeometry board(std::max(width, 1), std::max(height, 1));
    const glm::vec3 centre3 = board.PinAreaCentre(0);
    const glm::vec3 plate3 = board.PlateExtent();
    const glm::vec2 centre{centre3.x, centre3.z};
    // A plate 10 long with a sole half of 2 leaves 3 units either way; a sole half of 6 gives -1,
    // raised to 0. Without that floor low would exceed high, which std::clamp does not allow.
    const glm::vec2 room = glm::max(glm::vec2(plate3.x, plate3.z) / 2.0f - soleHalf, glm::vec2(0));
    return {centre - room, centre + room};
}

glm::vec2 IroningStep::SoleHalf(const engine::GameObject& iron) {
    const auto* sole = iron.GetComponent<engine::BoxCollider>();
    if (!sole) return {0, 0};
    // A mirrored object has a negative scale; abs keeps the half sizes positive.
    const glm::vec3 size = sole->size() * glm::abs(iron.transform().lossyScale());
    return {size.x / 2.0f, size.z / 2.0f};
}

void IroningStep::ParkDispenser() {
    if (engine::Collider* own = player_.trigger()) own->SetEnabled(false);
    engine::Transform& place = player_.transform();
    glm::vec3 at = place.position();
    place.SetPosition({kParkedDispenserX, at.y, at.z});
    if (engine::GameObject* iron = player_.ironObject.Get()) iron->SetActive(true);
}

void IroningStep::ShowHintUntilFirstPress() {
    FlowScreen* screen = player_.ui();
    if (!screen) return;
    const engine::UiSlider* progress = screen->progressBar();
    screen->ShowIronHint(!progress || progress->value() < 1);
}

void IroningStep::RequestLevelEndWhenAllPressed() {
    if (player_.stageEndRequested_) return;
    FlowScreen* screen = player_.ui();
    engine::UiSlider* progress = screen ? screen->progressBar() : nullptr;
    // Without a bar this is 0 and the early return is skipped, so the end is requested only if no
    // active pins stand.
    const int pressed = progress ? static_cast<int>(progress->value()) : 0;
    // The bar's maximum is the pin count (set at the stage's start); the pins are counted only
    // once it is reached.
    if (progress && static_cast<float>(pressed) < progress->maxValue()) return;
    if (level_.totalPins() - pressed > 0) return;
    // Set before EndGame, so later frames stop at the first check while the bar is still full.
    player_.stageEndRequested_ = true;
    if (GameManager* game = player_._gameManager.Get()) game->EndGame(true);
}

}  // namespace game

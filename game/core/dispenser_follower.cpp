/*
 * Turns a held pointer into separate steps of the dispenser along its route. Move first asks the
 * time gate, StepAllowedNow, then casts the ray in TouchUnderPointer, and only then does Step
 * advance the dispenser and set the guide cone ahead of it. The gate and Move share lastClickTime
 * and currentMoveTimeOut, and the gate changes them as it answers, so it must run once a frame: a
 * second call would shrink the interval twice.
 */
#include "game/core/dispenser_follower.h"

#include <limits>

#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/present/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "game/core/game_manager.h"
#include "game/core/player_script.h"
#include "game/shared/layers.h"
#include "game/shared/tags.h"

namespace game {

void DispenserFollower::OnFrame() {
    WatchPointerWithoutRoute(engine::UpdatePhase::Frame);
    PathFollower::OnFrame();
}

void DispenserFollower::OnLateFrame() {
    WatchPointerWithoutRoute(engine::UpdatePhase::LateFrame);
    PathFollower::OnLateFrame();
}

void DispenserFollower::OnPhysicsStep() {
    WatchPointerWithoutRoute(engine::UpdatePhase::PhysicsStep);
    PathFollower::OnPhysicsStep();
}

// Only the hook whose phase equals updatePhase runs the gate, so the three overrides together
// count a frame once. The answer is dropped; the call is made for its changes to the timers.
void DispenserFollower::WatchPointerWithoutRoute(engine::UpdatePhase phase) {
    // Never a step: there is no route to step along.
    if (updatePhase == phase && follow && !path()) StepAllowedNow();
}

void DispenserFollower::Move(double distance) {
    if (!StepAllowedNow()) return;
    lastClickTime = time().time();
    // Automatic play short-circuits the ray, so in that mode the pointer neither picks a colour
    // nor moves the finger here.
    if (!AutoPlayOn() && !TouchUnderPointer()) return;
    Step(distance);
}

void DispenserFollower::StepBackward() {
    engine::PathTravel back =
        Travel(ClipPercent(percent()), kStepBackDistance, engine::PathDirection::Forward);
    // Triggers stay unchecked on the way back.
    SetPercent(back.percent, false);
    PlaceCone(kStepBackDistance);
}

void DispenserFollower::SetPercent(double percent, bool checkTriggers, bool handleJunctions) {
    SetPercent(percent, checkTriggers);
}

void DispenserFollower::MarkNextPin() {
    PlaceCone(followSpeed);
}

double DispenserFollower::FrameDistance(double dt) const {
    if (followMode == engine::FollowMode::Uniform) return followSpeed;
    return PathFollower::FrameDistance(dt);
}

bool DispenserFollower::StepAllowedNow() {
    const engine::Input& pointer = input();
    double now = time().time();
    if (pointer.GetMouseButtonUp()) {
        lastClickTime = now;
        currentMoveTimeOut = moveTimeOut + kReleaseDelay;
    }
    bool held = pointer.GetMouseButton();
    if (held) {
        // At a moveTimeOut of 0.075 and frames of 0.02 s, a held frame lowers the interval to
        // 0.065 and may step; the next finds it too short, puts it back and refuses, and so on in
        // turn.
        if (currentMoveTimeOut < moveTimeOut - kTimeTolerance || locked) {
            currentMoveTimeOut = moveTimeOut;
            return false;
        }
        currentMoveTimeOut -= 0.5 * FrameTime();
    }
    if (now + kTimeTolerance < lastClickTime + currentMoveTimeOut) return false;
    if (!autoMove && !held) return false;
    // The level state is tested last, so releases and the interval are tracked even while no level
    // is being played.
    const GameManager* game = _gameManager.Get();
    return game && game->levelState.Value() == Enums::LevelState::start;
}

bool DispenserFollower::TouchUnderPointer() {
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return false;
    engine::Ray ray = camera->ScreenPointToRay(input().mousePosition());
    engine::RaycastHit hit;
    // The guides over the board (the cone, the tutorial arrows) stand on the layer rays pass.
    constexpr int kTouchable = ~Layers::IgnoreRaycastMask;
    if (!scene().GetSystem<engine::PhysicsWorld>().Raycast(
            ray, hit, std::numeric_limits<float>::infinity(), kTouchable) ||
        !hit.gameObject)
        return false;

    engine::GameObject& touched = *hit.gameObject;
    bool isButton = touched.CompareTag(Tags::Button);
    if (isButton) engine::Log::Info("Move true");

    GameManager* game = _gameManager.Get();
    if (!game) return isButton;
    GameManager& manager = *game;
    glm::vec3 touchedAt = touched.transform().position();
    if (engine::GameObject* finger = manager.fingerObject.Get()) {
        glm::vec3 fingerAt = finger->transform().position();
        finger->transform().SetPosition({touchedAt.x, fingerAt.y, fingerAt.z});
    }
    manager.lastClickedPos = touchedAt;
    // Cleared first, so touching an object without a renderer leaves no material rather than the
    // previous one.
    manager.lastClickedMat = nullptr;
    if (engine::Renderer* renderer = touched.GetComponent<engine::Renderer>()) {
        // The touched object's own material, as the beads take their colour from it.
        renderer->material();
        manager.lastClickedMat = renderer->sharedMaterial();
    }
    return isButton;
}

bool DispenserFollower::AutoPlayOn() const {
    const PlayerScript* placement = _playerScript.Get();
    return placement && placement->autoPlay;
}

void DispenserFollower::Step(double distance) {
    // The dispenser moves first because PlaceCone measures from the current percent; the other way
    // round the cone would end up under the dispenser.
    Advance(distance);
    PlaceCone(distance);
}

void DispenserFollower::PlaceCone(double distance) {
    const GameManager* game = _gameManager.Get();
    engine::GameObject* cone = game ? game->indicaterCone.Get() : nullptr;
    if (!cone || !path()) return;
    engine::PathTravel ahead = Travel(ClipPercent(percent()), distance, direction);
    cone->transform().SetPosition(EvaluatePosition(ahead.percent));
}

double DispenserFollower::FrameTime() const {
    if (updatePhase == engine::UpdatePhase::PhysicsStep) return time().fixedDeltaTime();
    return time().deltaTime();
}

}  // namespace game

/*
 * Turns the pointer's state into a stick vector and moves the base and handle to match. OnFrame
 * feeds presses, moves and releases to the three handlers, while a routine started on enable runs
 * on physics steps and draws the base after a finger beyond the rim. The two sides share
 * direction, joystickCenter, LastPos and runMove: the handlers set them for each touch, and the
 * routine drifts by them and moves the centre along.
 */
#include "game/ui/joystick/joystick_move.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/present/canvas_scaler.h"
#include "engine/present/rect_transform.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"

namespace game {

namespace {

// Below this length a direction has no way to point.
constexpr float kShortestDirection = 1e-5f;
// The drift's pace: the share of the way to the finger the base moves per second.
constexpr double kDriftPerSecond = 10;

const engine::RectTransform* RectOf(const engine::ObjectRef& object) {
    const engine::GameObject* found = object.Get();
    return found ? found->GetComponent<engine::RectTransform>() : nullptr;
}

std::string VectorText(glm::vec2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

}  // namespace

void JoystickMove::OnEnable() {
    // Zero stands for a rest position not yet recorded: the first enable leaves the base where the
    // scene put it, a later one returns it to rest.
    if (joystickPosition != glm::vec2(0, 0)) {
        PlaceBase(joystickPosition);
        CentreHandle();
        inputVector_.SetValue({0, 0});
    }
    StartRoutine(MoveJoy());
}

void JoystickMove::OnFrame() {
    FeedPointer();
}

void JoystickMove::FeedPointer() {
    const engine::Input& pointer = input();
    const glm::vec2 finger = pointer.mousePosition();
    // A touch must begin inside the area but is then followed anywhere until release. Storing the
    // finger here keeps the press itself from counting as a drag.
    if (pointer.GetMouseButtonDown() && !pointerOnStick_ && AreaContains(finger)) {
        pointerOnStick_ = true;
        lastPointer_ = finger;
        OnPointerDown(finger);
    }
    if (!pointerOnStick_) return;
    // Release is checked before movement, so a move in the release's own frame is not sent as a
    // drag.
    if (!pointer.GetMouseButton()) {
        pointerOnStick_ = false;
        OnPointerUp(finger);
        return;
    }
    // A drag is a move of the finger, as the pointer's drag events come.
    if (finger != lastPointer_) {
        lastPointer_ = finger;
        OnDrag(finger);
    }
}

bool JoystickMove::AreaContains(glm::vec2 screen) const {
    const engine::RectTransform* rect = RectOf(area);
    return rect && rect->gameObject().activeInHierarchy() && rect->screenRect().Contains(screen);
}

void JoystickMove::OnPointerDown(glm::vec2 finger) {
    PlaceBase(finger);
    CentreHandle();
    runMove = true;
    joystickCenter = finger;
    // The finger is on the centre: what the last touch left must not draw the base away before
    // this touch's first drag.
    direction = {0, 0};
    LastPos = {finger.x, finger.y, 0};
}

// With a radius of 100 pixels, a finger 50 to the right gives (0.5, 0) and one 200 to the right
// gives (1, 0). With no radius, any drag longer than kShortestDirection gives full length.
void JoystickMove::OnDrag(glm::vec2 finger) {
    direction = finger - joystickCenter;
    const float radius = Radius();
    glm::vec2 stick{0, 0};
    if (glm::length(direction) > radius) {
        if (glm::length(direction) > kShortestDirection) stick = glm::normalize(direction);
    } else if (radius > 0) {
        stick = direction / radius;
    }
    inputVector_.SetValue(stick);
    if (auto* rect = handle.Get() ? handle->GetComponent<engine::RectTransform>() : nullptr) {
        // The handle's offset is in the canvas's units: the base's own radius there.
        const engine::RectTransform* base = RectOf(background);
        const float canvasRadius = base ? base->size().x / 2 : 0;
        rect->SetAnchoredPosition(stick * canvasRadius * handleLimit);
    }
    LastPos = {finger.x, finger.y, 0};
    if (enableDebugLog) engine::Log::Info("Direction:" + VectorText(direction));
}

void JoystickMove::OnPointerUp(glm::vec2) {
    inputVector_.SetValue({0, 0});
    CentreHandle();
    PlaceBase(joystickPosition);
    runMove = false;
}

engine::Routine JoystickMove::MoveJoy() {
    for (int pass = 1;; ++pass) {
        co_await engine::NextPhysicsStep{};
        if (pass == 1) LastPos = {HandleScreenPosition(), 0};
        if (pass == 2 && joystickPosition == glm::vec2(0, 0))
            joystickPosition = BaseScreenPosition();
        // The direction changes only with a drag or a new press, so under a still finger the drift
        // goes on until the handle reaches it.
        if (glm::length(direction) > Radius() && runMove) {
            // A physics step of 0.02 s gives t = 0.2: with the finger 50 pixels from the handle,
            // the base moves 10 pixels. The clamp keeps a long step from overshooting.
            const float t =
                static_cast<float>(std::clamp(time().fixedDeltaTime() * kDriftPerSecond, 0.0, 1.0));
            const glm::vec2 towardFinger = glm::vec2(LastPos) - HandleScreenPosition();
            PlaceBase(BaseScreenPosition() + t * towardFinger);
            // The next drag must be measured from the moved base, not from where the finger first
            // went down.
            joystickCenter = BaseScreenPosition();
        }
    }
}

float JoystickMove::ScaleFactor() const {
    const engine::GameObject* base = background.Get();
    const engine::CanvasScaler* canvas = base ? engine::CanvasScaler::Above(*base) : nullptr;
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

float JoystickMove::Radius() const {
    const engine::RectTransform* base = RectOf(background);
    return base ? base->size().x / 2 * ScaleFactor() : 0.0f;
}

glm::vec2 JoystickMove::BaseScreenPosition() const {
    const engine::GameObject* base = background.Get();
    return base ? glm::vec2(base->transform().position()) * ScaleFactor() : glm::vec2(0, 0);
}

glm::vec2 JoystickMove::HandleScreenPosition() const {
    const engine::GameObject* knob = handle.Get();
    return knob ? glm::vec2(knob->transform().position()) * ScaleFactor() : glm::vec2(0, 0);
}

void JoystickMove::PlaceBase(glm::vec2 screen) {
    engine::GameObject* base = background.Get();
    if (!base) return;
    const float z = base->transform().position().z;
    // Inverse of BaseScreenPosition: at scale 2, pixel 400 becomes position 200. The handle, a
    // child of the base, moves along with its offset kept.
    base->transform().SetPosition({screen / ScaleFactor(), z});
}

void JoystickMove::CentreHandle() {
    if (auto* rect = handle.Get() ? handle->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition({0, 0});
}

}  // namespace game

#pragma once
// A floating on-screen joystick: a round base that jumps to where the finger goes down inside
// the joystick's area, a handle that follows the finger within the base, and a base that drifts
// after the finger while it is dragged beyond the rim. It publishes the stick's direction: each
// component -1 .. 1, its length at most 1, (0, 0) at rest.
//
// Positions are screen pixels (origin at the lower left) and the base's radius is measured on
// the screen too, so the direction does not depend on the window's size. The pointer's presses,
// drags and releases reach it through OnFrame; the three handlers can be called directly.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/reactive/observable_value.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/sink.h"

namespace game {

class JoystickMove : public engine::Component {
public:
    // Screen position of the base's centre during a touch.
    glm::vec2 joystickCenter{0, 0};
    // The base's rest position in screen pixels, recorded once, on the drift routine's second
    // pass.
    glm::vec2 joystickPosition{0, 0};
    // How far the handle may leave the centre, as a share of the base's radius.
    float handleLimit = 1;
    // The base and the handle (a child of the base), UI elements with a rectangle.
    engine::ObjectRef background;
    engine::ObjectRef handle;
    // The part of the screen whose presses the joystick takes; none: nothing reaches it but
    // direct calls of the handlers.
    engine::ObjectRef area;
    bool enableDebugLog = false;
    // Finger position minus joystickCenter, in pixels, as of the latest drag.
    glm::vec2 direction{0, 0};
    // The latest finger position (z = 0).
    glm::vec3 LastPos{0, 0, 0};
    // A touch is in progress.
    bool runMove = false;

    Sink<glm::vec2> inputVector() { return Sink<glm::vec2>(inputVector_); }
    float Horizontal() const { return inputVector_.Value().x; }
    float Vertical() const { return inputVector_.Value().y; }

    void OnEnable() override;
    void OnFrame() override;

    void OnPointerDown(glm::vec2 finger);
    void OnDrag(glm::vec2 finger);
    void OnPointerUp(glm::vec2 finger);

    // The base's radius R on the screen: half its width, in pixels.
    float Radius() const;
    // Where the base's and the handle's centres are on the screen.
    glm::vec2 BaseScreenPosition() const;
    glm::vec2 HandleScreenPosition() const;

private:
    engine::Routine MoveJoy();
    void FeedPointer();
    bool AreaContains(glm::vec2 screen) const;
    void PlaceBase(glm::vec2 screen);
    void CentreHandle();
    float ScaleFactor() const;

    engine::ObservableValue<glm::vec2> inputVector_{glm::vec2(0, 0)};
    bool pointerOnStick_ = false;
    glm::vec2 lastPointer_{0, 0};
};

}  // namespace game

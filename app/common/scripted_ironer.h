#pragma once
// Irons a board by itself through the pointer, as a player would: it puts the finger down,
// drags so that the iron heads for the nearest bead not yet pressed, and lifts the finger to take
// a new grip when the drag would leave the screen. The drag is relative (the iron keeps its
// offset from where it stood when the finger went down), so the pointer position that brings the
// iron over a bead follows from the grip and the iron's drag speeds.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace game {
class GameView;
}

namespace app {

class ScriptedIroner {
public:
    explicit ScriptedIroner(const game::GameView& view) : view_(view) {}

    // Sets the pointer for the coming frame of the ironing stage.
    void BeforeFrame();
    // Lifts the finger if it is down (the stage ended or was left).
    void Release();
    int grips() const { return grips_; }

private:
    struct Grip {
        glm::vec2 pointerAt;
        glm::vec3 ironAt;
    };

    glm::vec2 PointerFor(const Grip& grip, const glm::vec3& target) const;
    bool OnScreen(glm::vec2 point) const;
    glm::vec2 ClampedToScreen(glm::vec2 point) const;
    glm::vec2 ScreenCentre() const;

    const game::GameView& view_;
    std::optional<Grip> grip_;
    glm::vec2 lastPointer_{0, 0};
    int grips_ = 0;
};

}  // namespace app

#include "app/common/scripted_ironer.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/view/game_view.h"

namespace app {

glm::vec2 ScriptedIroner::ScreenCentre() const {
    const engine::Input& input = view_.scene().input();
    return {input.screenWidth() * 0.5f, input.screenHeight() * 0.5f};
}

bool ScriptedIroner::OnScreen(glm::vec2 point) const {
    const engine::Input& input = view_.scene().input();
    return point.x >= 0 && point.y >= 0 && point.x <= input.screenWidth() - 1 &&
           point.y <= input.screenHeight() - 1;
}

glm::vec2 ScriptedIroner::ClampedToScreen(glm::vec2 point) const {
    const engine::Input& input = view_.scene().input();
    return glm::clamp(point, glm::vec2(0, 0),
                      glm::vec2(input.screenWidth() - 1.0f, input.screenHeight() - 1.0f));
}

glm::vec2 ScriptedIroner::PointerFor(const Grip& grip, const glm::vec3& target) const {
    const game::GameView::IronDrag drag = *view_.ironDrag();
    const engine::Input& input = view_.scene().input();
    float pixelsPerUnitX = input.screenWidth() / drag.acrossScreen;
    float pixelsPerUnitZ = input.screenHeight() / drag.upScreen;
    return {grip.pointerAt.x + (target.x - grip.ironAt.x) * pixelsPerUnitX,
            grip.pointerAt.y + (target.z - grip.ironAt.z) * pixelsPerUnitZ};
}

void ScriptedIroner::BeforeFrame() {
    std::optional<glm::vec3> iron = view_.ironPosition();
    if (!iron || !view_.ironDrag()) return;
    engine::Input& input = view_.scene().input();
    glm::vec3 ironAt = *iron;
    std::optional<glm::vec3> bead = view_.NearestUnpressedBead(ironAt);
    if (!bead) {
        Release();
        return;
    }
    glm::vec3 target = *bead;
    if (!grip_) {
        // Grip so that the bead is reached halfway between the grip and the screen's centre
        // side the drag heads for, leaving room on both sides.
        Grip grip{ScreenCentre(), ironAt};
        glm::vec2 needed = PointerFor(grip, target) - grip.pointerAt;
        grip.pointerAt = ScreenCentre() - needed * 0.5f;
        grip.pointerAt = ClampedToScreen(grip.pointerAt);
        grip_ = grip;
        lastPointer_ = grip.pointerAt;
        ++grips_;
        input.PressPointer(grip.pointerAt);
        return;
    }
    glm::vec2 pointer = PointerFor(*grip_, target);
    if (!OnScreen(pointer)) {
        // On a board wider than a drag across the screen, the iron goes as far as the screen
        // lets it, and a new grip takes it on from there.
        const glm::vec2 reachable = ClampedToScreen(pointer);
        if (reachable == lastPointer_) {
            Release();  // a new grip next frame
            return;
        }
        pointer = reachable;
    }
    lastPointer_ = pointer;
    input.MovePointer(pointer);
}

void ScriptedIroner::Release() {
    if (!grip_) return;
    view_.scene().input().ReleasePointer(lastPointer_);
    grip_.reset();
}

}  // namespace app

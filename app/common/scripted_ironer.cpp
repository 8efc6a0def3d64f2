/*
 * Steers the iron with a simulated finger, one pointer action at most per frame. BeforeFrame finds
 * the nearest bead still to press, then either takes a grip, moves the pointer to where that grip
 * would bring the iron over the bead, or lets go. The grip lasts between frames and records where
 * finger and iron stood at the press.
 */
#include "app/common/scripted_ironer.h"

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "engine/scene/scene.h"
#include "game/core/player_script.h"
#include "game/scene/game_scene.h"

namespace app {

glm::vec2 ScriptedIroner::ScreenCentre() const {
    const engine::Input& input = game_.scene().input();
    return {input.screenWidth() * 0.5f, input.screenHeight() * 0.5f};
}

// The last pixel counts as on screen: a width of 540 allows x from 0 to 539, the same range
// BeforeFrame clamps a new grip to.
bool ScriptedIroner::OnScreen(glm::vec2 point) const {
    const engine::Input& input = game_.scene().input();
    return point.x >= 0 && point.y >= 0 && point.x <= input.screenWidth() - 1 &&
           point.y <= input.screenHeight() - 1;
}

engine::GameObject* ScriptedIroner::NearestUnpressedBead(const glm::vec3& from) const {
    game::PlayerScript* player = game_.player();
    if (!player) return nullptr;
    engine::GameObject* root =
        game_.scene().GetSystem<engine::ObjectPool>().Root(ToString(player->activeHamaPool));
    if (!root) return nullptr;
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::GameObject* bead : root->children()) {
        if (!bead->activeSelf()) continue;
        auto* trigger = bead->GetComponent<engine::Collider>();
        // A pressed bead has its trigger off, so it counts only once.
        if (!trigger || !trigger->enabled()) continue;
        glm::vec3 offset = bead->transform().position() - from;
        // Height is left out, and squared distances are enough for comparing.
        float distance = offset.x * offset.x + offset.z * offset.z;
        if (distance < best) best = distance, nearest = bead;
    }
    return nearest;
}

// Dragging across the full width moves the iron xMoveSpeed units. At width 540 and speed 5 that is
// 108 pixels a unit, so a bead 2 units to the right needs the pointer 216 pixels right of the
// grip. The player must exist; BeforeFrame checks that first.
glm::vec2 ScriptedIroner::PointerFor(const Grip& grip, const glm::vec3& target) const {
    const game::PlayerScript& player = *game_.player();
    const engine::Input& input = game_.scene().input();
    float pixelsPerUnitX = input.screenWidth() / player.xMoveSpeed;
    float pixelsPerUnitZ = input.screenHeight() / player.yMoveSpeed;
    return {grip.pointerAt.x + (target.x - grip.ironAt.x) * pixelsPerUnitX,
            grip.pointerAt.y + (target.z - grip.ironAt.z) * pixelsPerUnitZ};
}

void ScriptedIroner::BeforeFrame() {
    engine::GameObject* iron = game_.iron();
    if (!iron || !game_.player()) return;
    engine::Input& input = game_.scene().input();
    glm::vec3 ironAt = iron->transform().position();
    engine::GameObject* bead = NearestUnpressedBead(ironAt);
    if (!bead) {
        Release();
        return;
    }
    glm::vec3 target = bead->transform().position();
    if (!grip_) {
        // Grip so that the bead is reached halfway between the grip and the screen's centre
        // side the drag heads for, leaving room on both sides.
        Grip grip{ScreenCentre(), ironAt};
        glm::vec2 needed = PointerFor(grip, target) - grip.pointerAt;
        // Centres the drag on the screen: with the centre at 270 and 216 pixels needed, it runs
        // from 162 to 378.
        grip.pointerAt = ScreenCentre() - needed * 0.5f;
        const float right = input.screenWidth() - 1.0f, top = input.screenHeight() - 1.0f;
        grip.pointerAt = glm::clamp(grip.pointerAt, glm::vec2(0, 0), glm::vec2(right, top));
        grip_ = grip;
        lastPointer_ = grip.pointerAt;
        ++grips_;
        input.PressPointer(grip.pointerAt);
        // This frame only presses; moves start with the next one.
        return;
    }
    // Worked out from the grip's fixed start rather than the last move, so the target bead may
    // change in mid-drag.
    glm::vec2 pointer = PointerFor(*grip_, target);
    if (!OnScreen(pointer)) {
        Release();  // a new grip next frame
        return;
    }
    lastPointer_ = pointer;
    input.MovePointer(pointer);
}

void ScriptedIroner::Release() {
    // Without a grip this does nothing, so callers may repeat it every frame.
    if (!grip_) return;
    game_.scene().input().ReleasePointer(lastPointer_);
    grip_.reset();
}

}  // namespace app

#include "game/ui/guides/paint_btns.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/pool/object_pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"

namespace game {

namespace {

constexpr float kRayLength = 1000;

}  // namespace

void PaintBtns::OnFrame() {
    const bool over = PointerOverCollider();
    // The automatic play pushes its button in deeper; that one is pressed in already.
    if (over && transform().localPosition().z > kPressedZ) SetLocalZ(kPressedZ);
    if (over && !over_ && !pressEffectPool.empty())
        scene().GetSystem<engine::ObjectPool>().Get(pressEffectPool, transform().position());
    if (!over && over_) SetLocalZ(0);
    over_ = over;
}

// A phone's pointer is a finger: it is over the button only while it touches the screen.
bool PaintBtns::PointerOverCollider() const {
    if (!input().GetMouseButton()) return false;
    const auto* collider = GetComponent<engine::Collider>();
    engine::Camera* camera = engine::Camera::main(scene());
    if (!collider || !collider->enabled() || !camera) return false;
    engine::RaycastHit hit;
    return collider->Raycast(camera->ScreenPointToRay(input().mousePosition()), hit, kRayLength);
}

void PaintBtns::SetLocalZ(float z) {
    glm::vec3 at = transform().localPosition();
    transform().SetLocalPosition({at.x, at.y, z});
}

}  // namespace game

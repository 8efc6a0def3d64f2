/*
 * Keeps a collider registered with the physics world while it is enabled and marks it moved there
 * when its shape or transform changes; Raycast tests this one collider without involving the
 * world.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/scene.h"

namespace engine {

void Collider::OnEnable() {
    world_ = &scene().GetSystem<PhysicsWorld>();
    world_->Register(*this);
    transform().AddListener(*this);
}

void Collider::OnDisable() {
    transform().RemoveListener(*this);
    if (world_) world_->Unregister(*this);
    world_ = nullptr;
}

void Collider::ShapeChanged() {
    // Without a world there is nothing to mark; Register marks a newcomer stale anyway.
    if (world_) world_->MarkMoved(*this);
}

void Collider::OnTransformChanged(Transform&) {
    ShapeChanged();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    auto distance = IntersectRay(worldShape(), ray, maxDistance);
    if (!distance) return false;
    hit.point = ray.GetPoint(*distance);
    hit.distance = *distance;
    hit.collider = const_cast<Collider*>(this);
    hit.gameObject = &gameObject();
    return true;
}

}  // namespace engine

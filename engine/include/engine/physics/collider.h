#pragma once
// A collider: a shape on a scene object that takes part in ray casts and trigger contacts.
// While it is enabled on an active object it is known to the scene's PhysicsWorld; its world shape
// follows the transform (position, rotation and scale).
//
// When two enabled colliders start to overlap and at least one is a trigger, every running
// component of both objects gets OnTriggerEnter with the other's collider, once, after the
// physics step that found it.

#include "engine/physics/collider_shape.h"
#include "engine/scene/component.h"
#include "engine/space/transform.h"

namespace engine {

class PhysicsWorld;
struct RaycastHit;

class Collider : public Component, private TransformListener {
public:
    bool isTrigger() const { return isTrigger_; }
    // Counts from the next pair that starts to overlap; pairs already overlapping stay silent.
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // The shape in world space as the transform places it now.
    virtual ColliderShape worldShape() const = 0;
    // The world-space box around the shape.
    Bounds bounds() const { return worldShape().bounds(); }
    // Casts the ray against this collider alone, enabled or not.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a shape setting changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void OnTransformChanged(Transform& transform) override;

    bool isTrigger_ = false;
    PhysicsWorld* world_ = nullptr;
    int body_ = -1;
};

}  // namespace engine

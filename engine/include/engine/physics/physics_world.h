#pragma once
// The scene's physics: ray casts against the enabled colliders and trigger contacts.
//
// Contacts. Every enabled collider has a body here with its world shape and the colliders it
// currently overlaps. A collider whose transform or shape changed is marked moved; each physics
// step re-files the moved ones in the grid and tests only them against their neighbours, so the
// cost follows the moving colliders, not all of them. A pair that starts to overlap (one of them a
// trigger) becomes a pending contact; once every moved collider has been tested the contacts are
// sorted by the colliders' serials and delivered. A pair that keeps overlapping raises nothing
// more. Disabling a collider forgets its overlaps, so enabling it again over the same collider
// makes a new contact. Two colliders on the same object never touch.
//
// A contact is dropped if, when its turn comes, either collider has been disabled (or its object
// destroyed) by an earlier contact of the same delivery.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/collider_shape.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/spatial_grid.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/scene_system.h"
#include "engine/space/ray.h"

namespace engine {

class Collider;
class GameObject;
class Scene;

class PhysicsWorld : public SceneSystem {
public:
    static constexpr int kAllLayers = ~0;
    // Twice the game's pins and beads (about 0.2 across): a pin's query meets a few neighbours,
    // not a whole metre of board.
    static constexpr float kDefaultCellSize = 0.5f;

    explicit PhysicsWorld(Scene& scene);

    // The nearest enabled collider (triggers included) on a layer in layerMask that the ray
    // enters within maxDistance. Colliders the ray starts inside are not hit.
    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(),
                 int layerMask = kAllLayers);

    // Finds the contacts that began since the last step and delivers them.
    void PhysicsStep(Scene& scene) override;

    // The grid's cell edge in world units; about twice the size of a typical collider is right.
    float cellSize() const { return grid_.cellSize(); }
    void SetCellSize(float size);

    std::size_t colliderCount() const {
        return bodies_.size() - freeSlots_.size() - leaving_.size();
    }
    // Overlapping pairs known right now (each pair once).
    std::size_t overlapCount() const { return overlapCount_; }

private:
    friend class Collider;

    struct Body {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;        // the collider's, for a stable order
        std::uint64_t registration = 0;  // which enabling of the collider this body stands for
        const GameObject* object = nullptr;
        ColliderShape shape;
        std::vector<int> overlaps;  // bodies this one overlaps
        bool stale = false;         // shape and grid cells out of date
        bool moved = false;         // overlaps to be tested in the next step
    };
    struct PendingContact {
        int first, second;  // the lower serial first
        std::uint64_t firstSerial, secondSerial;
        std::uint64_t firstRegistration, secondRegistration;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void MarkMoved(Collider& collider);

    // Newcomers (bodies not yet in the grid) are filed at once, or left on unfiled_ for the
    // contact search to file each one after its test.
    void RefreshStaleShapes(bool fileNewcomers);
    // Takes the bodies that left out of the grid, all at once, and frees their slots.
    void DropLeaving();
    void FileNewcomer(int index);
    void FindContacts();
    void UpdateOverlaps(int index);
    void AddOverlap(int a, int b);
    void RemoveOverlap(int a, int b);
    void DeliverContacts();
    bool StillLive(int index, std::uint64_t registration) const;

    SpatialGrid grid_;
    std::vector<Body> bodies_;
    // Each body's world box, kept apart from the bodies for a cache-friendly first test.
    std::vector<Bounds> boxes_;
    std::vector<int> freeSlots_;
    // Bodies whose collider left since the last test or ray: still filed in the grid (and not
    // yet free), dropped together before anything looks at the grid again, as a board's worth
    // of pins and beads leave together at a restart.
    std::vector<int> leaving_;
    std::vector<int> staleBodies_, movedBodies_, unfiled_;
    std::vector<PendingContact> pending_;
    std::vector<int> candidates_;
    std::uint64_t lastRegistration_ = 0;
    std::size_t overlapCount_ = 0;
};

}  // namespace engine

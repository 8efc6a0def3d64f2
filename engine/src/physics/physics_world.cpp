#include "engine/physics/physics_world.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene&) : grid_(kDefaultCellSize) {}

void PhysicsWorld::SetCellSize(float size) {
    if (size <= 0 || size == grid_.cellSize()) return;
    DropLeaving();
    RefreshStaleShapes(true);
    grid_ = SpatialGrid(size);
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i].collider) grid_.Insert(static_cast<int>(i), boxes_[i]);
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.body_ >= 0) return;
    int index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<int>(bodies_.size());
        bodies_.emplace_back();
        boxes_.emplace_back();
    }
    Body& body = bodies_[index];
    body.collider = &collider;
    body.serial = collider.serial();
    body.registration = ++lastRegistration_;
    body.object = &collider.gameObject();
    collider.body_ = index;
    // Its shape is read and filed in the grid with the other stale ones before the next test
    // or ray: a board's worth of newcomers, usually placed again after they are enabled, is
    // filed once, in one pass. A newcomer is tested like a collider that moved.
    body.stale = true;
    staleBodies_.push_back(index);
    body.moved = true;
    movedBodies_.push_back(index);
}

void PhysicsWorld::Unregister(Collider& collider) {
    int index = collider.body_;
    if (index < 0) return;
    Body& body = bodies_[index];
    while (!body.overlaps.empty()) RemoveOverlap(index, body.overlaps.back());
    // Entries left on the stale and moved lists are skipped: their flags are cleared here.
    body = Body{};
    leaving_.push_back(index);
    collider.body_ = -1;
}

void PhysicsWorld::DropLeaving() {
    if (leaving_.empty()) return;
    grid_.RemoveMany(leaving_);
    freeSlots_.insert(freeSlots_.end(), leaving_.begin(), leaving_.end());
    leaving_.clear();
}

void PhysicsWorld::MarkMoved(Collider& collider) {
    int index = collider.body_;
    if (index < 0) return;
    Body& body = bodies_[index];
    if (!body.stale) {
        body.stale = true;
        staleBodies_.push_back(index);
    }
    if (!body.moved) {
        body.moved = true;
        movedBodies_.push_back(index);
    }
}

void PhysicsWorld::RefreshStaleShapes(bool fileNewcomers) {
    if (fileNewcomers) {
        std::size_t newcomers = 0;
        for (int index : staleBodies_)
            if (bodies_[index].stale && !grid_.Contains(index)) ++newcomers;
        grid_.ExpectMore(newcomers);
    }
    for (int index : staleBodies_) {
        Body& body = bodies_[index];
        if (!body.stale) continue;
        body.stale = false;
        body.shape = body.collider->worldShape();
        boxes_[index] = body.shape.bounds();
        if (grid_.Contains(index))
            grid_.Move(index, boxes_[index]);
        else if (fileNewcomers)
            grid_.Insert(index, boxes_[index]);
        else
            unfiled_.push_back(index);
    }
    staleBodies_.clear();
}

void PhysicsWorld::FileNewcomer(int index) {
    if (bodies_[index].collider && !grid_.Contains(index)) grid_.Insert(index, boxes_[index]);
}

void PhysicsWorld::PhysicsStep(Scene&) {
    FindContacts();
    DeliverContacts();
}

void PhysicsWorld::FindContacts() {
    // All shapes are current before any pair is tested, so the order of the moved bodies does
    // not change which pairs are found. A newcomer is filed in the grid only once it has been
    // tested: two newcomers meet once, when the later of them is tested, rather than twice, and
    // a board of newcomers costs half the grid visits.
    DropLeaving();
    RefreshStaleShapes(false);
    grid_.ExpectMore(unfiled_.size());
    std::vector<int> moved;
    moved.swap(movedBodies_);
    for (int index : moved) {
        if (!bodies_[index].moved) continue;
        bodies_[index].moved = false;
        UpdateOverlaps(index);
        FileNewcomer(index);
    }
    for (int index : unfiled_) FileNewcomer(index);
    unfiled_.clear();
    moved.clear();
    if (movedBodies_.empty()) movedBodies_.swap(moved);  // keep the list's memory
    std::sort(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
        return std::pair(a.firstSerial, a.secondSerial) < std::pair(b.firstSerial, b.secondSerial);
    });
}

void PhysicsWorld::UpdateOverlaps(int index) {
    // Overlaps that ended.
    for (std::size_t i = bodies_[index].overlaps.size(); i-- > 0;) {
        int other = bodies_[index].overlaps[i];
        if (!Overlaps(bodies_[index].shape, bodies_[other].shape)) RemoveOverlap(index, other);
    }
    // Overlaps that began.
    candidates_.clear();
    const Bounds& box = boxes_[index];
    grid_.Query(box, [&](int other) {
        if (boxes_[other].Intersects(box)) candidates_.push_back(other);
    });
    for (int other : candidates_) {
        const Body& body = bodies_[index];
        const Body& near = bodies_[other];
        if (other == index || near.object == body.object) continue;
        if (std::find(body.overlaps.begin(), body.overlaps.end(), other) != body.overlaps.end())
            continue;
        if (!Overlaps(body.shape, near.shape)) continue;
        AddOverlap(index, other);
        if (!body.collider->isTrigger() && !near.collider->isTrigger()) continue;
        bool bodyFirst = body.serial < near.serial;
        int first = bodyFirst ? index : other, second = bodyFirst ? other : index;
        pending_.push_back(PendingContact{first, second, bodies_[first].serial,
                                          bodies_[second].serial, bodies_[first].registration,
                                          bodies_[second].registration});
    }
}

void PhysicsWorld::AddOverlap(int a, int b) {
    bodies_[a].overlaps.push_back(b);
    bodies_[b].overlaps.push_back(a);
    ++overlapCount_;
}

void PhysicsWorld::RemoveOverlap(int a, int b) {
    std::erase(bodies_[a].overlaps, b);
    std::erase(bodies_[b].overlaps, a);
    --overlapCount_;
}

bool PhysicsWorld::StillLive(int index, std::uint64_t registration) const {
    const Body& body = bodies_[index];
    return body.registration == registration && !body.object->isDestroyPending();
}

namespace {
// Calls OnTriggerEnter(other) on every running component of self's object, re-checking each one
// just before its call: an earlier handler may have disabled some or added others. Destroying
// waits for the end of the frame, so nothing checked alive here goes away during the loop.
void SendTriggerEnter(const ComponentRef<Collider>& self, const ComponentRef<Collider>& other) {
    Collider* own = self.Get();
    Collider* touched = other.Get();
    if (!own || !touched) return;
    GameObject& object = own->gameObject();
    std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        if (object.isDestroyPending()) return;
        Component* component = object.components()[i].get();
        if (component->isActiveAndEnabled()) component->OnTriggerEnter(*touched);
    }
}
}  // namespace

void PhysicsWorld::DeliverContacts() {
    std::vector<PendingContact> contacts;
    contacts.swap(pending_);
    for (const PendingContact& contact : contacts) {
        if (!StillLive(contact.first, contact.firstRegistration) ||
            !StillLive(contact.second, contact.secondRegistration))
            continue;
        ComponentRef<Collider> first(bodies_[contact.first].collider);
        ComponentRef<Collider> second(bodies_[contact.second].collider);
        SendTriggerEnter(first, second);
        SendTriggerEnter(second, first);
    }
    contacts.clear();
    if (pending_.empty()) pending_.swap(contacts);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    if (!(maxDistance >= 0)) return false;
    DropLeaving();
    RefreshStaleShapes(true);
    int best = -1;
    float bestDistance = 0;
    auto layerBits = static_cast<unsigned>(layerMask);
    grid_.TraceRay(ray, maxDistance, [&](int index, float& limit) {
        const Body& body = bodies_[index];
        int layer = body.object->layer();
        if (layer < 0 || layer > 31 || !(layerBits & (1u << layer))) return;
        if (body.object->isDestroyPending()) return;
        auto distance = IntersectRay(body.shape, ray, limit);
        if (!distance) return;
        // Equal distances go to the older collider, whatever order the cells give.
        if (best >= 0 && *distance == bestDistance && body.serial > bodies_[best].serial) return;
        best = index;
        bestDistance = *distance;
        limit = *distance;
    });
    if (best < 0) return false;
    hit.point = ray.GetPoint(bestDistance);
    hit.distance = bestDistance;
    hit.collider = bodies_[best].collider;
    hit.gameObject = &bodies_[best].collider->gameObject();
    return true;
}

}  // namespace engine

/*
 * Keeps ready-made scene objects in named pools, so that taking one switches on a resting object
 * instead of building it. Define fills a pool through Grow, Take pops a resting entry and Activate
 * resets and places it, and Return switches the object off and lists it again. Other code may
 * switch or destroy pooled objects directly, so the resting list is only a hint that TakeResting
 * checks and ListUnlisted completes. Objects carry the indexes of their pool and entry, so neither
 * list of pools nor entries may be reordered.
 */
#include "engine/pool/object_pool.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/present/tween_system.h"
#include "engine/scene/scene.h"

namespace engine {

ObjectPool::ObjectPool(Scene& scene) : scene_(scene) {
    GameObject& staging = scene.CreateObject("Pool staging");
    // Templates get this inactive object to build under, so a new object is not active in the
    // scene before Grow has switched it off.
    staging.SetActive(false);
    staging_ = ObjectRef(&staging);
}

bool ObjectPool::Define(PoolDefinition definition) {
    if (Find(definition.name)) {
        Log::Error("Object pool \"" + definition.name + "\" is already defined");
        return false;
    }
    if (!definition.build) {
        Log::Error("Object pool \"" + definition.name + "\" has no template");
        return false;
    }
    auto pool = std::make_unique<Pool>();
    pool->root = ObjectRef(&scene_.CreateObject(definition.name + " pool"));
    int size = definition.size;
    pool->definition = std::move(definition);
    // Stored before Grow runs, because Grow looks the pool up in pools_ to learn its index and
    // counts on finding it.
    pools_.push_back(std::move(pool));
    Grow(*pools_.back(), static_cast<std::size_t>(std::max(0, size)));
    return true;
}

bool ObjectPool::Has(const std::string& name) const {
    return Find(name) != nullptr;
}

ObjectPool::Pool* ObjectPool::Find(const std::string& name) const {
    for (const auto& pool : pools_)
        if (pool->definition.name == name) return pool.get();
    return nullptr;
}

// The indexes on the object are not proof enough: they might belong to another ObjectPool. The
// entry must also point back at this very object; made is only compared, not followed.
ObjectPool::Entry* ObjectPool::EntryOf(const GameObject& object) const {
    if (object.poolIndex_ < 0 || static_cast<std::size_t>(object.poolIndex_) >= pools_.size())
        return nullptr;
    Pool& pool = *pools_[static_cast<std::size_t>(object.poolIndex_)];
    if (object.poolEntry_ >= pool.entries.size()) return nullptr;
    Entry& entry = pool.entries[object.poolEntry_];
    return entry.made == &object ? &entry : nullptr;
}

bool ObjectPool::Reserve(const std::string& name, std::size_t count) {
    Pool* pool = Find(name);
    if (!pool) {
        Log::Error("No object pool named \"" + name + "\"");
        return false;
    }
    // Count leaves out destroyed objects, so they are made up for: with 10 entries of which 3 are
    // destroyed, reserving 10 builds 3.
    std::size_t have = Count(name);
    if (have < count) Grow(*pool, count - have);
    return true;
}

// Sets a target instead of building: LateFrame then adds at most kPreparedPerFrame objects to the
// pool in each call. The target never falls, and it is measured against all entries, including
// those of destroyed objects.
bool ObjectPool::Prepare(const std::string& name, std::size_t count) {
    Pool* pool = Find(name);
    if (!pool) {
        Log::Error("No object pool named \"" + name + "\"");
        return false;
    }
    pool->preparedSize = std::max(pool->preparedSize, count);
    // The room now, while the pool is small, rather than moving a large pool in a later frame.
    const std::size_t more = pool->preparedSize - std::min(pool->preparedSize, pool->entries.size());
    pool->entries.reserve(pool->preparedSize);
    pool->resting.reserve(pool->preparedSize);
    // One build may add several scene objects, but only its top one becomes a child of the root.
    // With 400 more builds of 3 objects each, the scene gets room for 1200 and the root for 400.
    scene_.ReserveObjects(more * pool->objectsPerBuild);
    if (GameObject* root = pool->root.Get()) root->ReserveChildren(more);
    return true;
}

void ObjectPool::LateFrame(Scene&) {
    for (const auto& pool : pools_) {
        std::size_t have = pool->entries.size();
        if (pool->preparedSize > have)
            Grow(*pool, std::min(kPreparedPerFrame, pool->preparedSize - have));
    }
}

void ObjectPool::Grow(Pool& pool, std::size_t count) {
    GameObject* staging = staging_.Get();
    GameObject* root = pool.root.Get();
    if (!staging || !root) return;
    std::size_t poolIndex = 0;
    while (pools_[poolIndex].get() != &pool) ++poolIndex;
    // Room by doubling, so that growing a batch at a time does not move every entry each time.
    auto makeRoom = [](auto& list, std::size_t more) {
        if (list.capacity() < list.size() + more)
            list.reserve(std::max(list.size() + more, 2 * list.capacity()));
    };
    // A list of 100 that is full and needs 20 more gets room for 200, not 120.
    makeRoom(pool.entries, count);
    // Every object may rest at once (a board's beads returned together): room for all of them.
    if (pool.resting.capacity() < pool.entries.capacity())
        pool.resting.reserve(pool.entries.capacity());
    const std::size_t objectsBefore = scene_.objects().size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& object = pool.definition.build(scene_, *staging);
        object.SetActive(false);
        object.SetParent(root, false);
        object.poolIndex_ = static_cast<std::int32_t>(poolIndex);
        // This is the size before the push_back below, and so the index the new entry will get.
        // Pushing first would make it one too high.
        object.poolEntry_ = static_cast<std::uint32_t>(pool.entries.size());
        pool.resting.push_back(object.poolEntry_);
        // The snapshot is taken before the object is first handed out, which gives Activate a
        // state from before any use to go back to.
        pool.entries.push_back({ObjectRef(&object), &object, ObjectSnapshot::Take(object), true});
    }
    // An average over the batch, used by Prepare: 10 builds that added 40 scene objects give 4. If
    // the scene grew by less than one per build, the earlier figure stays.
    const std::size_t made = scene_.objects().size() - objectsBefore;
    if (count > 0 && made >= count) pool.objectsPerBuild = made / count;
}

namespace {
bool IsResting(const ObjectRef& ref) {
    GameObject* object = ref.Get();
    return object && !object->activeSelf() && !object->isDestroyPending();
}
}  // namespace

// Finds objects that were switched off without Return. It walks the whole pool, so Take calls it
// only when the resting list has run out. The listed flag keeps an index from being listed twice.
void ObjectPool::ListUnlisted(Pool& pool) {
    for (std::size_t index = 0; index < pool.entries.size(); ++index) {
        Entry& entry = pool.entries[index];
        if (entry.listed || !IsResting(entry.object)) continue;
        entry.listed = true;
        pool.resting.push_back(static_cast<std::uint32_t>(index));
    }
}

ObjectPool::Entry* ObjectPool::TakeResting(Pool& pool) {
    // The object returned last is used first; a newly made one before the older ones, so the
    // object leaving the pool root is usually its last child.
    while (!pool.resting.empty()) {
        Entry& entry = pool.entries[pool.resting.back()];
        pool.resting.pop_back();
        // Cleared even when the entry is then passed over, so that Return or ListUnlisted can list
        // it again later.
        entry.listed = false;
        // Taken into use (or destroyed) without the pool since it was listed.
        if (IsResting(entry.object)) return &entry;
    }
    return nullptr;
}

GameObject* ObjectPool::Get(const std::string& name, const glm::vec3& position,
                            const glm::quat& rotation) {
    return Take(name, nullptr, position, rotation);
}

GameObject* ObjectPool::GetUnder(const std::string& name, GameObject& parent,
                                 const glm::vec3& position, const glm::quat& rotation) {
    return Take(name, &parent, position, rotation);
}

GameObject* ObjectPool::Take(const std::string& name, GameObject* parent,
                             const glm::vec3& position, const glm::quat& rotation) {
    Pool* pool = Find(name);
    if (!pool) {
        Log::Error("No object pool named \"" + name + "\"");
        return nullptr;
    }
    Entry* entry = TakeResting(*pool);
    if (!entry) {
        ListUnlisted(*pool);
        entry = TakeResting(*pool);
    }
    if (!entry) {
        // Twice the size: filling a board larger than the pool costs a few growths, not one
        // per object.
        std::size_t have = Count(name);
        // At least doubles the living objects: 40 with a growBy of 10 gain 40, while 4 gain 10.
        // The floor of 1 lets an empty pool grow even when growBy is zero or negative.
        Grow(*pool, std::max<std::size_t>(
                        have, static_cast<std::size_t>(std::max(1, pool->definition.growBy))));
        Log::Warning("Object pool \"" + name + "\" ran dry and grew to " +
                     std::to_string(Count(name)) + " objects");
        entry = TakeResting(*pool);
        if (!entry) return nullptr;
    }
    GameObject* root = pool->root.Get();
    if (!parent) parent = root;
    if (!parent) return nullptr;
    Activate(*entry, *parent, position, rotation);
    return entry->object.Get();
}

void ObjectPool::Activate(Entry& entry, GameObject& parent, const glm::vec3& position,
                          const glm::quat& rotation) {
    GameObject& object = *entry.object.Get();
    if (object.parent() != &parent) object.SetParent(&parent, false);
    // Restored before the position and rotation are set, so that nothing the snapshot puts back
    // can override them. Switching on comes last, when the object is already in its place.
    entry.rest.Restore();
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
    object.SetActive(true);
}

// A repeated Return changes little: the object is already off and listed, so at most its parent
// changes. With keepParent it rests where it is, and Activate moves it if the next user wants
// another parent.
void ObjectPool::Return(GameObject& object, bool keepParent) {
    Entry* entry = EntryOf(object);
    if (!entry) {
        Log::Warning("Cannot return " + object.name() + " to a pool: it does not come from one");
        return;
    }
    if (object.activeSelf()) {
        object.SetActive(false);
        scene_.GetSystem<TweenSystem>().KillTweensOf(object, true);
    }
    Pool& pool = *pools_[static_cast<std::size_t>(object.poolIndex_)];
    if (!entry->listed) {
        entry->listed = true;
        pool.resting.push_back(object.poolEntry_);
    }
    GameObject* root = pool.root.Get();
    if (!keepParent && root && object.parent() != root) object.SetParent(root, true);
}

// Takes back the active objects directly under the root of each pool that asks for it. Those given
// another parent, as through GetUnder, stay in use.
void ObjectPool::CleanUp() {
    for (const auto& pool : pools_) {
        GameObject* root = pool->root.Get();
        if (!pool->definition.cleanUp || !root) continue;
        for (const Entry& entry : pool->entries) {
            GameObject* object = entry.object.Get();
            if (object && object->activeSelf() && object->parent() == root) Return(*object);
        }
    }
}

bool ObjectPool::IsPooled(const GameObject& object) const {
    return EntryOf(object) != nullptr;
}

std::string ObjectPool::PoolOf(const GameObject& object) const {
    return EntryOf(object) ? pools_[static_cast<std::size_t>(object.poolIndex_)]->definition.name
                           : std::string();
}

GameObject* ObjectPool::Root(const std::string& name) const {
    const Pool* pool = Find(name);
    return pool ? pool->root.Get() : nullptr;
}

// Entries of destroyed objects stay in the list, since the others are found by index, so the
// living ones have to be counted one by one.
std::size_t ObjectPool::Count(const std::string& name) const {
    const Pool* pool = Find(name);
    if (!pool) return 0;
    std::size_t count = 0;
    for (const Entry& entry : pool->entries)
        if (entry.object.Get()) ++count;
    return count;
}

// Goes by the object's own switch, so one that is on beneath an inactive parent still counts.
std::size_t ObjectPool::ActiveCount(const std::string& name) const {
    const Pool* pool = Find(name);
    if (!pool) return 0;
    std::size_t count = 0;
    for (const Entry& entry : pool->entries)
        if (GameObject* object = entry.object.Get(); object && object->activeSelf()) ++count;
    return count;
}

}  // namespace engine

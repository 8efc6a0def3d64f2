/*
 * Keeps named pools of prebuilt objects, so that objects can be reused instead of being built and
 * destroyed. Define fills a pool through Grow, which builds each object, switches it off and
 * records a snapshot of its resting state. Get picks an inactive object, growing the pool if there
 * is none, and Activate restores the snapshot before switching it on; Return switches it off
 * again. An object's own active flag decides whether it is free, and places_ leads from an
 * object's serial back to its pool and entry.
 */
#include "engine/pool/object_pool.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/present/tween_system.h"
#include "engine/scene/scene.h"

namespace engine {

ObjectPool::ObjectPool(Scene& scene) : scene_(scene) {
    GameObject& staging = scene.CreateObject("Pool staging");
    staging.SetActive(false);
    staging_ = ObjectRef(&staging);
}

bool ObjectPool::Define(PoolDefinition definition) {
    // Find stops at the first match, so a second pool of the same name could never be reached.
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
    pools_.push_back(std::move(pool));
    // The pool must already be in pools_, because Grow looks up its index there without an end
    // check. A negative size counts as zero.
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

ObjectPool::Entry* ObjectPool::FindEntry(const GameObject& object) const {
    auto it = places_.find(object.serial());
    if (it == places_.end()) return nullptr;
    // Places are indices rather than pointers because the entry vectors reallocate as they grow.
    // Pools and entries are only appended here, so the indices stay valid.
    return &pools_[it->second.pool]->entries[it->second.entry];
}

bool ObjectPool::Reserve(const std::string& name, std::size_t count) {
    Pool* pool = Find(name);
    if (!pool) {
        Log::Error("No object pool named \"" + name + "\"");
        return false;
    }
    // Counts objects that still exist, so destroyed ones are replaced: asking for 10 with 7 left
    // builds 3.
    std::size_t have = Count(name);
    if (have < count) Grow(*pool, count - have);
    return true;
}

void ObjectPool::Grow(Pool& pool, std::size_t count) {
    GameObject* staging = staging_.Get();
    GameObject* root = pool.root.Get();
    // With the staging object or the pool root gone nothing is built, and callers must cope with a
    // pool that did not grow.
    if (!staging || !root) return;
    std::size_t poolIndex = 0;
    while (pools_[poolIndex].get() != &pool) ++poolIndex;
    pool.entries.reserve(pool.entries.size() + count);
    places_.reserve(places_.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& object = pool.definition.build(scene_, *staging);
        object.SetActive(false);
        object.SetParent(root, false);
        // Recorded before the push, while the size is still the index the new entry will get.
        places_[object.serial()] = {poolIndex, pool.entries.size()};
        // Taken once the object is under the pool root, so the local pose it holds is relative to
        // the parent that Activate puts back before restoring.
        pool.entries.push_back({ObjectRef(&object), ObjectSnapshot::Take(object)});
    }
    if (!pool.entries.empty()) pool.cursor = pool.entries.size() - 1;
}

ObjectPool::Entry* ObjectPool::TakeResting(Pool& pool) {
    auto resting = [](const Entry& entry) {
        GameObject* object = entry.object.Get();
        return object && !object->activeSelf() && !object->isDestroyPending();
    };
    // The object returned last is used first; otherwise the search goes on from where the last
    // one stopped, so filling a board takes each object in turn instead of rescanning every busy
    // one.
    while (!pool.returned.empty()) {
        std::size_t index = pool.returned.back();
        pool.returned.pop_back();
        // An object returned twice is listed twice. Once the first listing has put it to use it is
        // active, so the second is dropped here; destroyed objects are dropped the same way.
        if (resting(pool.entries[index])) return &pool.entries[index];
    }
    // The search runs from the newest object down, so the object leaving the pool root is
    // usually its last child.
    std::size_t count = pool.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count keeps the unsigned sum from dropping below zero. With 4 entries and the
        // cursor at 1 the order is 1, 0, 3, 2; taking entry 0 moves the cursor to 3.
        std::size_t index = (pool.cursor + count - i) % count;
        if (resting(pool.entries[index])) {
            pool.cursor = (index + count - 1) % count;
            return &pool.entries[index];
        }
    }
    return nullptr;
}

GameObject* ObjectPool::Get(const std::string& name, const glm::vec3& position,
                            const glm::quat& rotation) {
    Pool* pool = Find(name);
    if (!pool) {
        Log::Error("No object pool named \"" + name + "\"");
        return nullptr;
    }
    Entry* entry = TakeResting(*pool);
    if (!entry) {
        // Grows by at least one, even if growBy is zero or negative, so that there is something to
        // take.
        Grow(*pool, static_cast<std::size_t>(std::max(1, pool->definition.growBy)));
        Log::Warning("Object pool \"" + name + "\" ran dry and grew to " +
                     std::to_string(Count(name)) + " objects");
        entry = TakeResting(*pool);
        if (!entry) return nullptr;
    }
    Activate(*pool, *entry, position, rotation);
    return entry->object.Get();
}

void ObjectPool::Activate(Pool& pool, Entry& entry, const glm::vec3& position,
                          const glm::quat& rotation) {
    GameObject& object = *entry.object.Get();
    GameObject* root = pool.root.Get();
    // The order matters: the snapshot's local pose is meant for the pool root, the requested pose
    // must overwrite the restored one, and activation comes last so that components start from the
    // final state.
    if (root && object.parent() != root) object.SetParent(root, false);
    entry.rest.Restore();
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
    object.SetActive(true);
}

void ObjectPool::Return(GameObject& object, bool keepParent) {
    std::string poolName = PoolOf(object);
    if (poolName.empty()) {
        Log::Warning("Cannot return " + object.name() + " to a pool: it does not come from one");
        return;
    }
    // An object that is already inactive skips this step but is still listed as returned, which
    // TakeResting tolerates.
    if (object.activeSelf()) {
        object.SetActive(false);
        scene_.GetSystem<TweenSystem>().KillTweensOf(object, true);
    }
    Pool& pool = *pools_[places_.at(object.serial()).pool];
    pool.returned.push_back(places_.at(object.serial()).entry);
    GameObject* root = pool.root.Get();
    // An object that keeps its parent is moved back under the root by Activate when it is next
    // used.
    if (!keepParent && root && object.parent() != root) object.SetParent(root, true);
}

void ObjectPool::CleanUp() {
    for (const auto& pool : pools_) {
        GameObject* root = pool->root.Get();
        if (!pool->definition.cleanUp || !root) continue;
        for (const Entry& entry : pool->entries) {
            GameObject* object = entry.object.Get();
            // Only active objects directly under the pool root are returned; those placed under
            // another parent stay in use.
            if (object && object->activeSelf() && object->parent() == root) Return(*object);
        }
    }
}

bool ObjectPool::IsPooled(const GameObject& object) const {
    return FindEntry(object) != nullptr;
}

std::string ObjectPool::PoolOf(const GameObject& object) const {
    auto it = places_.find(object.serial());
    // An empty name means the object comes from no pool, which Return relies on.
    return it == places_.end() ? std::string() : pools_[it->second.pool]->definition.name;
}

GameObject* ObjectPool::Root(const std::string& name) const {
    const Pool* pool = Find(name);
    return pool ? pool->root.Get() : nullptr;
}

std::size_t ObjectPool::Count(const std::string& name) const {
    const Pool* pool = Find(name);
    if (!pool) return 0;
    std::size_t count = 0;
    // Entries of destroyed objects stay in the list to keep the indices valid, so its size may
    // exceed the number of objects left.
    for (const Entry& entry : pool->entries)
        if (entry.object.Get()) ++count;
    return count;
}

std::size_t ObjectPool::ActiveCount(const std::string& name) const {
    const Pool* pool = Find(name);
    if (!pool) return 0;
    std::size_t count = 0;
    for (const Entry& entry : pool->entries)
        if (GameObject* object = entry.object.Get(); object && object->activeSelf()) ++count;
    return count;
}

}  // namespace engine

#pragma once
// Named object pools: objects are made up front from a template and then handed out and taken
// back instead of being created and destroyed. Reached through scene.GetSystem<ObjectPool>().
//
// Each pool hangs its resting objects, inactive, under a root object of its own. Get re-roots
// the object there if it was returned elsewhere, restores its template state (local transforms,
// active flags and component enabled flags below it, name, tag, layer), places it, and then
// activates it, so its enable hooks see it in place. Return deactivates it (disable hooks run,
// its routines and delayed calls stop), ends the tweens on it and below it, and hangs it back
// under the root unless asked to keep its parent.
//
// What the pool cannot reset is the components' own fields: a pooled component must reset in
// OnEnable (or clean up in OnDisable) whatever one use may leave behind.

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/pool/object_snapshot.h"
#include "engine/pool/pool_definition.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/scene_system.h"

namespace engine {

class GameObject;
class Scene;

class ObjectPool : public SceneSystem {
public:
    explicit ObjectPool(Scene& scene);

    // Makes the pool and its first definition.size objects. A second pool of one name is refused.
    bool Define(PoolDefinition definition);
    bool Has(const std::string& name) const;

    // An object of the named pool, active at the given world position and rotation; null (and an
    // error in the log) for an unknown pool. A dry pool grows (to twice its size, or by its
    // definition's growBy if that is more) and says so in the log, once per growth.
    GameObject* Get(const std::string& name, const glm::vec3& position,
                    const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    // The same, hung under parent instead of the pool's root (before it is placed and woken), as
    // a board's pins are: one move in the hierarchy instead of two.
    GameObject* GetUnder(const std::string& name, GameObject& parent, const glm::vec3& position,
                         const glm::quat& rotation);
    // Makes resting objects in one go until the pool holds at least count, so that filling a
    // large board does not grow it in play. Quiet: the size is asked for. False for an unknown
    // pool.
    bool Reserve(const std::string& name, std::size_t count);
    // Asks that the pool hold at least count objects before long: they are made a few each frame
    // (kPreparedPerFrame, after the late-frame hooks), so that a board's need, known when it is
    // built, is met before play reaches it without one long frame. Quiet. False for an unknown
    // pool.
    bool Prepare(const std::string& name, std::size_t count);
    static constexpr std::size_t kPreparedPerFrame = 32;
    void LateFrame(Scene& scene) override;
    // Takes an object back. keepParent leaves it hanging where it is (inactive).
    void Return(GameObject& object, bool keepParent = false);
    // Returns every active object that hangs under the root of a pool marked for clean-up.
    void CleanUp();

    bool IsPooled(const GameObject& object) const;
    // The name of the pool an object came from; empty when it is not pooled.
    std::string PoolOf(const GameObject& object) const;
    GameObject* Root(const std::string& name) const;
    std::size_t Count(const std::string& name) const;
    std::size_t ActiveCount(const std::string& name) const;

private:
    struct Entry {
        ObjectRef object;
        const GameObject* made;  // to tell the object from a stranger carrying a stale place
        ObjectSnapshot rest;
        bool listed;  // in the pool's resting list
    };
    struct Pool {
        PoolDefinition definition;
        ObjectRef root;
        std::vector<Entry> entries;
        // Entries that were resting when listed, the latest last: a take pops, a return pushes.
        std::vector<std::uint32_t> resting;
        std::size_t preparedSize = 0;  // what Prepare asked for
        std::size_t objectsPerBuild = 1;  // the scene objects one build made (children too)
    };

    Pool* Find(const std::string& name) const;
    Entry* EntryOf(const GameObject& object) const;
    void Grow(Pool& pool, std::size_t count);
    // Lists every resting object the list misses (one put to rest without a return).
    void ListUnlisted(Pool& pool);
    Entry* TakeResting(Pool& pool);
    GameObject* Take(const std::string& name, GameObject* parent, const glm::vec3& position,
                     const glm::quat& rotation);
    void Activate(Entry& entry, GameObject& parent, const glm::vec3& position,
                  const glm::quat& rotation);

    Scene& scene_;
    ObjectRef staging_;
    std::vector<std::unique_ptr<Pool>> pools_;
};

}  // namespace engine

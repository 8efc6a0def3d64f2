#pragma once
// How to fill one named pool: its name, how many objects to make up front, and the template
// that builds one object.

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Scene;

// Builds one object under parent (an inactive holder, so that nothing of the new object comes
// to life while it is being put together) and returns it.
using PoolTemplate = std::function<GameObject&(Scene& scene, GameObject& parent)>;

struct PoolDefinition {
    std::string name;
    int size = 0;
    PoolTemplate build;
    // Whether ObjectPool::CleanUp returns this pool's active objects.
    bool cleanUp = true;
    // How many objects a dry pool makes at once.
    int growBy = 1;
};

}  // namespace engine

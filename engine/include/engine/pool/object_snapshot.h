#pragma once
// The resting state of a pooled object as its template built it: the local transforms and active
// flags of the object and of every object below it, the enabled flags of their components, and
// the object's name, tag and layer. Restoring it undoes what one use changed there, so the next
// use starts from the template. Objects and components added after the snapshot are left alone.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/scene/object_ref.h"

namespace engine {

class GameObject;

class ObjectSnapshot {
public:
    static ObjectSnapshot Take(GameObject& object);
    // Restores everything but the root's activity, which the pool handles itself.
    void Restore() const;

private:
    struct Node {
        ObjectRef object;
        glm::vec3 localPosition;
        glm::quat localRotation;
        glm::vec3 localScale;
        bool active;
    };
    struct ComponentState {
        ComponentRef<Component> component;
        bool enabled;
    };

    void Record(GameObject& object);

    std::vector<Node> nodes_;  // the root first
    std::vector<ComponentState> components_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
};

}  // namespace engine

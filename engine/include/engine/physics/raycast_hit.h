#pragma once
// What a ray cast found: the first point where the ray enters the nearest collider.

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
    glm::vec3 point{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
};

}  // namespace engine

#pragma once
// Runs the scene's tweens on game time (or unscaled time, per tween), in the systems' frame
// phase. Reached through scene.GetSystem<TweenSystem>().
//
// A tween made during a frame first moves on the next one, so a tween of d seconds made at game
// time t ends on the first frame at or after t + d. Tweens that move an object are linked to it
// and end quietly when it is destroyed; the float tweens can be linked with SetLink.

#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/present/tween_handle.h"
#include "engine/scene/scene_system.h"

namespace engine {

class GameObject;
class Scene;

class TweenSystem : public SceneSystem {
public:
    explicit TweenSystem(Scene& scene) : scene_(scene) {}

    // World position.
    TweenHandle Move(GameObject& object, const glm::vec3& to, double duration);
    TweenHandle MoveLocal(GameObject& object, const glm::vec3& to, double duration);
    TweenHandle Scale(GameObject& object, const glm::vec3& to, double duration);
    TweenHandle Scale(GameObject& object, float to, double duration);
    // Local rotation.
    TweenHandle Rotate(GameObject& object, const glm::quat& to, double duration);
    // Any float reached through a getter and a setter, from its value at the start to `to`.
    TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to,
                   double duration);
    // An alpha (of a colour, an image, a label) through its getter and setter.
    TweenHandle Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to,
                     double duration);
    // A float from one given value to another, handed to set.
    TweenHandle Value(float from, float to, double duration, std::function<void(float)> set);
    // Any tween built by hand.
    TweenHandle Add(std::shared_ptr<Tween> tween);

    // Ends the tweens linked to object (and to the objects below it, if asked).
    void KillTweensOf(GameObject& object, bool includeChildren = false, bool complete = false);
    void KillAll(bool complete = false);
    std::size_t activeCount() const;

    void Frame(Scene& scene) override;

private:
    TweenHandle AddLinked(std::shared_ptr<Tween> tween, GameObject& object);

    Scene& scene_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine

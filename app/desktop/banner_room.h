#pragma once
// Keeps a banner along the bottom edge from covering the bottom row of round buttons: while one
// shows, the row's objects move up by the banner's height (so presses follow what is drawn), and
// they move back once it goes.

#include <utility>
#include <vector>

#include "engine/scene/object_ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

class BannerRoom {
public:
    // The bottom row's objects: the main buttons' strip, the store and rate controls.
    static std::vector<engine::GameObject*> BottomRow(engine::Scene& scene);

    // Lifts the row by `bannerPixels` of the window (0 when no banner shows at the bottom).
    void Update(engine::Scene& scene, float bannerPixels);
    float liftedCanvasUnits() const { return lifted_; }

private:
    float lifted_ = 0;
    std::vector<std::pair<engine::ObjectRef, float>> resting_;
};

}  // namespace app

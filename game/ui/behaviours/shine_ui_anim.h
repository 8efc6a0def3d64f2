#pragma once
// Sweeps a shine across an image: every frame its surface's "_ShineLocation" is set to
// (game time x speed) mod 2, rising from 0 to 2 and jumping back once every 2 / speed seconds.
// The surface is the image's shared one, so every image drawn with it shines in step.

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace game {

class ShineUIAnim : public engine::Component {
public:
    static constexpr const char* kShineParameter = "_ShineLocation";
    static int ShineLocation();

    std::shared_ptr<engine::Material> mat;
    float speed = 1;

    // The parameter's value at a game time.
    static float ShineAt(double gameTime, float speed);

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game

#pragma once
// A tutorial arrow (tagged "Arrow"): whenever its object is enabled its sprite is shown; a bead
// flying through it hides the sprite.

#include "engine/scene/component.h"

namespace game {

class Arrow : public engine::Component {
public:
    static constexpr const char* kSprite = "arrow";

    void OnEnable() override;
};

}  // namespace game

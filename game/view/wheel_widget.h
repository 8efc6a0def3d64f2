#pragma once
// The fortune wheel as a painter reads it: its sectors' colours in sector order and the angle
// it has turned to. Sector i spans the angles from 90 - (i + 1) * w to 90 - i * w degrees on
// the unturned wheel (w = 360 / n, counter-clockwise from the right), so it stands under the
// pointer at the top while the wheel's angle lies in [i * w, (i + 1) * w).

#include <optional>
#include <vector>

#include "engine/present/color.h"

namespace engine {
class GameObject;
}

namespace game {

class WheelWidget {
public:
    // The wheel the object shows; none when it holds no wheel.
    static std::optional<WheelWidget> On(const engine::GameObject& widget);

    std::vector<engine::Color> sectors;
    // The wheel's turn, in degrees counter-clockwise, in [0, 360).
    float angle = 0;
};

}  // namespace game

#pragma once
// The outlines of the six bead shapes seen from above, as signed distances (negative inside) in
// units of the bead's radius: the outline reaches about 1 from the centre. y points down, as on
// the screen.

#include <glm/vec2.hpp>

#include "game/shared/pools.h"

namespace app {

class BeadShape {
public:
    // The bead pools in the order their looks are kept: BoxPin .. StarPin.
    static constexpr int kCount = 6;
    static int IndexOf(game::Pools pool);
    static game::Pools PoolAt(int index);

    explicit BeadShape(game::Pools pool) : pool_(pool) {}

    float Distance(glm::vec2 p) const;
    // The hole through the middle, as a radius.
    float HoleRadius() const;
    // Where the hole sits (the heart's is a little above its middle).
    glm::vec2 HoleCentre() const;
    // The cone is shaded as a slope, not as a flat ring with a rim.
    bool tapered() const { return pool_ == game::Pools::ConePin; }

private:
    game::Pools pool_;
};

}  // namespace app

#pragma once
// The iron's sound as it presses beads: one soft sound for a run of pressed beads, not one per
// bead. A press starts a new run when more than kRunGap seconds of game time have passed since
// the last one; the iron's own sound source plays at the start of each run.

#include "engine/scene/component.h"

namespace game {

class IronPressSound : public engine::Component {
public:
    static constexpr double kRunGap = 0.3;

    // A bead was pressed now; true when this began a run (and the sound played).
    bool BeadPressed();

private:
    double lastPress_ = 0;
    bool pressedBefore_ = false;
};

}  // namespace game

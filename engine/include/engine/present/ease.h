#pragma once
// Easing curves: each maps progress 0..1 to eased progress, 0 at 0 and 1 at 1. The Back curves
// overshoot (go below 0 or above 1) on their way.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
};

double ApplyEase(Ease ease, double t);

}  // namespace engine

#include "engine/present/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// How far the Back curves swing past their ends (about 10 %).
constexpr double kBackSwing = 1.70158;

double InQuad(double t) {
    return t * t;
}
double InCubic(double t) {
    return t * t * t;
}
double InBack(double t) {
    return t * t * ((kBackSwing + 1) * t - kBackSwing);
}

// The out curve is the in curve run backwards; the in-out curve is the in curve over the first
// half and the out curve over the second.
template <double (*In)(double)>
double Out(double t) {
    return 1 - In(1 - t);
}
template <double (*In)(double)>
double InOut(double t) {
    return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}
}  // namespace

double ApplyEase(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    constexpr double halfPi = std::numbers::pi / 2;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * halfPi);
        case Ease::OutSine:
            return std::sin(t * halfPi);
        case Ease::InOutSine:
            return (1 - std::cos(t * std::numbers::pi)) / 2;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Out<InQuad>(t);
        case Ease::InOutQuad:
            return InOut<InQuad>(t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out<InCubic>(t);
        case Ease::InOutCubic:
            return InOut<InCubic>(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out<InBack>(t);
    }
    return t;
}

}  // namespace engine

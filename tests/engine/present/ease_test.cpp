/*
 * Samples ApplyEase, which maps progress to an eased value, at its ends, at points worked out by
 * hand and where the back curves leave the range 0 to 1.
 */
#include "engine/present/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The end point test loops over this list, so a curve left out of it is not checked there.
constexpr Ease kAll[] = {Ease::Linear,   Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                         Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                         Ease::OutCubic, Ease::InOutCubic, Ease::InBack,    Ease::OutBack};

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(ApplyEase(ease, 0), 0.0, 1e-12);
        EXPECT_NEAR(ApplyEase(ease, 1), 1.0, 1e-12);
        EXPECT_NEAR(ApplyEase(ease, -3), 0.0, 1e-12) << "progress is clamped";
    }
}

// The in-out quad is two mirrored halves: 2 * 0.25^2 = 0.125, and 1 - 2 * 0.25^2 = 0.875. The out
// curves are one minus the in curve at 1 - t.
TEST(EaseTest, CurvesHaveTheirShapes) {
    struct Case {
        Ease ease;
        double t;
        double expected;
    } cases[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::OutSine, 0.5, std::sin(std::numbers::pi / 4)},
        {Ease::InSine, 0.5, 1 - std::cos(std::numbers::pi / 4)},
        {Ease::InOutSine, 0.5, 0.5},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutQuad, 0.75, 0.875},
        {Ease::OutCubic, 0.5, 0.875},
    };
    for (const Case& c : cases) EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-12);
}

// Callers cannot count on a result within 0..1. The samples mirror each other, as 0.7 is 1 - 0.3.
TEST(EaseTest, BackCurvesOvershoot) {
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7), 1.0);
    EXPECT_LT(ApplyEase(Ease::InBack, 0.3), 0.0);
}

}  // namespace
}  // namespace engine

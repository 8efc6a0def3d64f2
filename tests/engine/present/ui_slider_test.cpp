/*
 * Sets values and bounds on a slider running from 0 to 10 and checks the value it settles on. A
 * listener records each notified value, which lets the tests tell a real change from a call that
 * left the value as it was.
 */
#include "engine/present/ui_slider.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace engine {
namespace {

class UiSliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        slider.SetMaxValue(10);
        slider.onValueChanged().AddListener([this](float value) { changes.push_back(value); });
    }

    Scene scene;
    UiSlider& slider = scene.CreateObject("ProgressSlider").AddComponent<UiSlider>();
    std::vector<float> changes;
};

TEST_F(UiSliderTest, ValueIsClampedToItsBounds) {
    struct Case {
        float set, expected;
    };
    for (Case c : {Case{5, 5}, Case{-3, 0}, Case{12, 10}, Case{10, 10}, Case{0.25f, 0.25f}}) {
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << "set " << c.set;
    }
}

TEST_F(UiSliderTest, NotifiesOnlyRealChanges) {
    slider.SetValue(3);
    slider.SetValue(3);
    slider.SetValue(15);
    slider.SetValue(11);  // clamps to 10 again: no change
    slider.SetValueWithoutNotify(4);
    // The 15 is recorded as its clamped 10, and the silent 4 is missing although it is the current
    // value.
    EXPECT_EQ(changes, (std::vector<float>{3, 10}));
    EXPECT_FLOAT_EQ(slider.value(), 4);
}

TEST_F(UiSliderTest, MovingABoundPastTheValueDragsItAlong) {
    slider.SetValue(8);
    slider.SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider.value(), 5);
    slider.SetMinValue(6);  // bounds the wrong way round still hold the value between them
    EXPECT_FLOAT_EQ(slider.value(), 5);
    slider.SetMinValue(0);
    slider.SetMaxValue(64);  // a wider range leaves the value alone
    EXPECT_FLOAT_EQ(slider.value(), 5);
    // Being dragged from 8 to 5 counts as a change and notifies; the later bound changes do not.
    EXPECT_EQ(changes, (std::vector<float>{8, 5}));
}

TEST_F(UiSliderTest, WholeNumbersRound) {
    slider.SetValue(2.4f);
    slider.SetWholeNumbers(true);
    // Turning the option on rounds the current 2.4 at once, without a new SetValue.
    EXPECT_FLOAT_EQ(slider.value(), 2);
    slider.SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider.value(), 7);
}

TEST_F(UiSliderTest, NormalizedValueSpansTheBounds) {
    slider.SetMinValue(2);
    slider.SetValue(4);
    // (4 - 2) / (10 - 2) = 0.25.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
    slider.SetNormalizedValue(1);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    // Both bounds are now 2, and the empty range gives 0 instead of a division by zero.
    slider.SetMaxValue(2);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
}

}  // namespace
}  // namespace engine

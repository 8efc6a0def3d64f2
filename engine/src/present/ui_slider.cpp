/*
 * Keeps a number within a range and raises an event only when the stored value changes. Changes to
 * the value, a bound or the whole-number switch all pass through SetValue.
 */
#include "engine/present/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {

float UiSlider::Constrain(float value) const {
    // The bounds may be given in reverse, while std::clamp needs the lower one first.
    float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
    value = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

void UiSlider::SetValue(float value) {
    float constrained = Constrain(value);
    if (constrained == value_) return;
    value_ = constrained;
    onValueChanged_.Invoke(value_);
}

// A bound moved past the value drags the value along, as if it had been set.
void UiSlider::SetMinValue(float value) {
    minValue_ = value;
    SetValue(value_);
}

void UiSlider::SetMaxValue(float value) {
    maxValue_ = value;
    SetValue(value_);
}

void UiSlider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

float UiSlider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: min 10, max 0 and value 7 give
    // 0.3.
    if (maxValue_ == minValue_) return 0;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void UiSlider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * fraction);
}

void UiSlider::CloneOnto(GameObject& target) const {
    auto& copy = target.AddComponent<UiSlider>();
    // Fields are written directly, so no change event fires and the value is not clamped to the
    // new slider's default bounds.
    copy.minValue_ = minValue_;
    copy.maxValue_ = maxValue_;
    copy.wholeNumbers_ = wholeNumbers_;
    copy.value_ = value_;
    copy.SetInteractable(interactable());
    copy.SetRaycastTarget(raycastTarget());
}

}  // namespace engine

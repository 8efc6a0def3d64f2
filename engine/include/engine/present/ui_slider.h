#pragma once
// A value between a minimum and a maximum, shown as a bar (the progress bar). Every change of
// the value, including one caused by moving a bound past it, is sent to onValueChanged with the
// new value; setting the value it already has sends nothing.

#include "engine/present/ui_event.h"
#include "engine/present/ui_selectable.h"

namespace engine {

class UiSlider : public UiSelectable {
public:
    float value() const { return value_; }
    // Clamped between the bounds (and rounded to a whole number when wholeNumbers is set).
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Constrain(value); }

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    // Where the value sits between the bounds, 0 to 1 (0 when the bounds are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    // Copies the bounds and the value; listeners stay with the original.
    void CloneOnto(GameObject& target) const override;

private:
    float Constrain(float value) const;

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine

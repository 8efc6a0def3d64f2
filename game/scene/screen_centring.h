#pragma once
// Keeps the portrait screen layout (its design width, in canvas units) centred across the
// window: the canvas scales with the window's height, so the heads-up band, the board area and
// the bottom row keep their fractions of it at any size, and a window wider or narrower than the
// design moves the layout sideways by half the difference. Sits on the object that holds the
// whole layout, a child of the canvas.

#include "engine/scene/component.h"

namespace game {

class ScreenCentring : public engine::Component {
public:
    explicit ScreenCentring(float designWidth) : designWidth_(designWidth) {}
    void OnCreate() override { Centre(); }
    void OnFrame() override { Centre(); }
    // The layout's offset from the canvas's left edge for this screen size, in canvas units.
    float OffsetFor(float screenWidth, float screenHeight) const;

private:
    void Centre();

    float designWidth_;
};

}  // namespace game

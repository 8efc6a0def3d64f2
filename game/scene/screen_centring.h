#pragma once
// Keeps the portrait screen layout (its design size, in canvas units) centred in the window: the
// canvas fits the whole design into the window, so a window wider than the design moves the
// layout sideways by half the difference and one narrower moves it up by half the difference
// (the heads-up band, the board area and the bottom row keep their fractions of the layout's
// frame, see ScreenLayout::FrameOf). Sits on the object that holds the whole layout, a child of
// the canvas.

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace game {

class ScreenCentring : public engine::Component {
public:
    explicit ScreenCentring(glm::vec2 designSize) : designSize_(designSize) {}
    void OnCreate() override { Centre(); }
    void OnFrame() override { Centre(); }
    // The layout's offset from the canvas's lower left corner for this screen size, in canvas
    // units.
    glm::vec2 OffsetFor(float screenWidth, float screenHeight) const;

private:
    void Centre();

    glm::vec2 designSize_;
};

}  // namespace game

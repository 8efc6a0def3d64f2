#pragma once
// The shared layout of the portrait screen, as fractions of the screen's width W and height H.
// Heights are measured from the TOP of the screen (as the layout is drawn); FromBottom turns
// them into the pointer's and the camera's screen coordinates, whose origin is the lower left.
//
// W and H are those of the layout's frame (FrameOf): the whole screen, except on a screen
// narrower than the 9:16 design, where the frame keeps the design's shape across the full width,
// centred in the height, so nothing of the layout falls off the sides.

#include <algorithm>

namespace game::ScreenLayout {

// The design's shape: width over height.
constexpr float kDesignAspect = 9.0f / 16.0f;

// The layout's frame in screen pixels, the origin at the lower left.
struct Frame {
    float left = 0, bottom = 0, width = 0, height = 0;
    // The screen height (from the bottom) of a height given as a share of the frame from its top.
    constexpr float YFromTop(float share) const { return bottom + (1.0f - share) * height; }
};

constexpr Frame FrameOf(float screenWidth, float screenHeight) {
    const float height = std::min(screenHeight, screenWidth / kDesignAspect);
    return {0, (screenHeight - height) / 2, screenWidth, height};
}

// The HUD band: 0 .. 0.215 H.
constexpr float kHudBottom = 0.215f;
// The board area: 0.225 H .. 0.80 H, the full width minus a margin on each side.
constexpr float kBoardAreaTop = 0.225f;
constexpr float kBoardAreaBottom = 0.80f;
constexpr float kBoardSideMargin = 0.03f;
// The start screen frames its board in the board area's upper part, down to this height, and
// sets its title and hint under it, above the start control (which stands in the buttons row).
constexpr float kStartBoardAreaBottom = 0.665f;
constexpr float kStartTitleCentre = 0.717f;
constexpr float kStartHintCentre = 0.786f;
// The colour buttons row: centres at 0.852 H; each button min(0.11 W, 0.065 H) wide, the
// buttons a gap of 0.015 W apart, the shown ones centred as a group (a row wider than the
// board area shrinks to fit it).
constexpr float kButtonRowCentre = 0.852f;
constexpr float kButtonWidthOfScreenWidth = 0.11f;
constexpr float kButtonWidthOfScreenHeight = 0.065f;
constexpr float kButtonGapOfScreenWidth = 0.015f;
// The bottom row of round buttons: centres at 0.945 H.
constexpr float kBottomRowCentre = 0.945f;

constexpr float FromBottom(float fromTop) { return 1.0f - fromTop; }

}  // namespace game::ScreenLayout

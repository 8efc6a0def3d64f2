#pragma once
// The shared layout of the portrait screen, as fractions of the screen's width W and height H.
// Heights are measured from the TOP of the screen (as the layout is drawn); FromBottom turns
// them into the pointer's and the camera's screen coordinates, whose origin is the lower left.

namespace game::ScreenLayout {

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

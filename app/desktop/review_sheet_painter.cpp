/*
 * Draws the rating sheet and takes presses for as long as the local review service has a sheet up.
 * Painting and press testing get their boxes from the same three functions, so they agree only
 * when both are given the same window size. Nothing is kept here between calls: the service's
 * sheet is asked for each time, and closing it there ends both the drawing and the taking of
 * presses.
 */
#include "app/desktop/review_sheet_painter.h"

#include <algorithm>

#include "app/desktop/icon_painter.h"
#include "engine/scene/scene.h"
#include "app/common/replay_actions.h"
#include "sdk/review/local_review_service.h"

namespace app {

namespace {

const engine::Color kDim{0.05f, 0.04f, 0.1f, 0.55f};
const engine::Color kSheet{1, 1, 1, 1};
const engine::Color kInk{0.13f, 0.13f, 0.16f, 1};
const engine::Color kQuietInk{0.42f, 0.42f, 0.48f, 1};
const engine::Color kStarOff{0.78f, 0.78f, 0.82f, 1};
const engine::Color kAccent{0.1f, 0.45f, 0.85f, 1};
const engine::Color kIconTop{1.0f, 0.62f, 0.35f, 1};
const engine::Color kIconBottom{0.95f, 0.36f, 0.52f, 1};
const engine::Color kHandle{0.82f, 0.82f, 0.86f, 1};

bool SheetUp(engine::Scene& scene) {
    return scene.GetSystem<sdk::LocalReviewService>().sheet().has_value();
}

// Scale for fixed sizes, which are given for a window 960 pixels high: at 1440 it is 1.5, so 26
// pixel text is asked for at 39.
float Unit(int height) {
    return float(height) / 960.0f;
}

void PaintAppIcon(ShapeBrush& brush, glm::vec2 centre, float side) {
    Box icon{centre.x - side / 2, centre.y - side / 2, side, side};
    brush.Shadow(icon, side * 0.22f, side * 0.12f, side * 0.04f, 0.25f);
    brush.RoundedRect(icon, side * 0.22f, kIconTop, kIconBottom);
    // A little pegboard of beads: three by three.
    const float step = side * 0.24f;
    // Offsets from -1 to 1 keep the middle bead on the centre. An even sum picks the brighter
    // beads, the corners and the middle; testing against 0 matters because -1 % 2 is -1 in C++.
    for (int row = -1; row <= 1; ++row)
        for (int column = -1; column <= 1; ++column)
            brush.Circle(centre + glm::vec2(float(column) * step, float(row) * step), side * 0.085f,
                         engine::Color{1, 1, 1, (row + column) % 2 == 0 ? 0.95f : 0.6f});
}

}  // namespace

Box ReviewSheetPainter::Sheet(int width, int height) {
    // The width limits the height in narrow windows: 540 x 960 gives 422.4 from the height, while
    // 400 x 960 gives 328 from the width.
    float h = std::min(float(height) * 0.44f, float(width) * 0.82f);
    return {0, float(height) - h, float(width), h};
}

Box ReviewSheetPainter::NotNowButton(int width, int height) {
    Box sheet = Sheet(width, height);
    float w = sheet.width * 0.36f, h = sheet.height * 0.13f;
    return {sheet.width * 0.1f, sheet.bottom() - h - sheet.height * 0.09f, w, h};
}

Box ReviewSheetPainter::SubmitButton(int width, int height) {
    Box notNow = NotNowButton(width, height);
    // The mirror image of the other button: in a window 540 wide that one spans 54 to 248.4 and
    // this one 291.6 to 486.
    return {float(width) - notNow.x - notNow.width, notNow.y, notNow.width, notNow.height};
}

void ReviewSheetPainter::Paint(engine::Scene& scene, SdlCanvas& canvas, int width, int height) {
    if (!SheetUp(scene)) return;
    ShapeBrush brush(canvas);
    IconPainter icons(brush);
    const float unit = Unit(height);
    // Painted before the sheet, so that only the game behind it is dimmed.
    brush.RoundedRect({0, 0, float(width), float(height)}, 0, kDim);
    Box sheet = Sheet(width, height);
    const float radius = 24 * unit;
    brush.Shadow(sheet, radius, 24 * unit, 0, 0.35f);
    brush.RoundedRect(sheet, radius, kSheet);
    // Fills the two rounded lower corners, so the sheet meets the window's bottom edge squarely.
    brush.RoundedRect({sheet.x, sheet.bottom() - radius, sheet.width, radius}, 0, kSheet);
    brush.Pill({sheet.centre().x - 22 * unit, sheet.y + 10 * unit, 44 * unit, 5 * unit}, kHandle);

    const float cx = sheet.centre().x;
    // y is the centre of the current item and moves down the sheet: icon at 0.2 of its height,
    // title at 0.38, line of text at 0.48, stars at 0.62. The buttons start at 0.78, so a larger
    // step here can run into them.
    float y = sheet.y + sheet.height * 0.2f;
    PaintAppIcon(brush, {cx, y}, sheet.height * 0.2f);
    y += sheet.height * 0.18f;
    canvas.FittedText("Rate Beads", cx, y, sheet.width * 0.8f, 36 * unit, int(26 * unit), kInk);
    y += sheet.height * 0.1f;
    canvas.FittedText("Tell others what you think of this game", cx, y, sheet.width * 0.84f,
                      28 * unit, int(17 * unit), kQuietInk);
    y += sheet.height * 0.14f;
    const float star = sheet.height * 0.1f;
    // i - 2 puts the third star on the centre line. The stars are only drawn; a press on one is
    // taken but changes nothing.
    for (int i = 0; i < 5; ++i)
        icons.Draw("icon_star", {cx + float(i - 2) * star * 1.35f, y}, star, kStarOff);

    Box notNow = NotNowButton(width, height);
    canvas.FittedText("Not now", notNow.centre().x, notNow.centre().y, notNow.width * 0.9f,
                      notNow.height * 0.8f, int(20 * unit), kAccent);
    Box submit = SubmitButton(width, height);
    brush.RoundedRect(submit, submit.height / 2, kAccent);
    canvas.FittedText("Submit", submit.centre().x, submit.centre().y, submit.width * 0.9f,
                      submit.height * 0.8f, int(20 * unit), engine::Color::White());
    // Sends shapes the canvas may still be gathering, so the sheet is complete on the renderer
    // when this returns.
    canvas.Flush();
}

bool ReviewSheetPainter::TakePress(engine::Scene& scene, glm::vec2 window, int width, int height) {
    if (!SheetUp(scene)) return false;
    if (NotNowButton(width, height).Contains(window) || SubmitButton(width, height).Contains(window)) {
        // Both answers are noted as the same "close", so the note does not tell them apart.
        scene.GetSystem<ReplayActions>().Note(ReplayActions::kReview, "close");
        scene.GetSystem<sdk::LocalReviewService>().CloseSheet();
    }
    // Taken even when it hit no button, which keeps the press from the game underneath.
    return true;
}

}  // namespace app

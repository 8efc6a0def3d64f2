#pragma once
// Draws the colour-blind symbols over the board and the colour buttons, and marks wrong beads:
// the symbols as vector shapes (the same parts a printed pattern uses), sized to the pin or
// button each frame, so they stay crisp at every board size. A wrong bead gets a crossed-out
// badge on its upper right (its own colour still seen), symbols on or off, that shakes for a
// moment when the bead is laid.

#include <cstdint>
#include <unordered_map>

#include "app/desktop/screen_projection.h"
#include "app/desktop/shape_brush.h"
#include "game/board/bead_symbol_shape.h"
#include "game/view/world_picture.h"

namespace app {

class SymbolPainter {
public:
    // The wrong bead's mark shakes this long after it is first seen.
    static constexpr double kShakeSeconds = 0.5;

    // Over the board's still layer: the symbols of pins to fill and of resting beads.
    void PaintOnBoard(const game::WorldPicture& world, const ScreenProjection& view, float cellPixels,
                      SdlCanvas& canvas);
    // Over everything on the board, the dispenser standing on the bead it just laid included:
    // the wrong beads' marks.
    void PaintWrongMarks(const game::WorldPicture& world, const ScreenProjection& view, float cellPixels,
                         SdlCanvas& canvas);
    // Over the colour buttons.
    void PaintOnButtons(const game::WorldPicture& world, const ScreenProjection& view, SdlCanvas& canvas);

    // How far the mark of a wrong bead laid `age` seconds ago is shifted, in pin widths.
    static float ShakeOffset(double age);
    // Dark ink on a light colour, white on a dark one.
    static engine::Color InkOn(const engine::Color& colour);
    static void Draw(ShapeBrush& brush, const std::vector<game::SymbolPart>& parts, glm::vec2 centre,
                     float half, const engine::Color& ink);

private:
    // When each wrong bead was first seen wrong, by its serial.
    std::unordered_map<std::uint64_t, double> wrongSince_;
};

}  // namespace app

#pragma once
// The pieces around and over the board, each with its own look: the paper sliding over the board
// during ironing, the pulsing ring on the guide's pin, the dispenser over its pin, the iron, the
// colour buttons (the held one pressed in and ringed) and the finger hint.

#include "app/desktop/sprite_batch.h"
#include "app/desktop/tool_sprites.h"
#include "app/desktop/world_scan.h"

namespace app {

class BeadSprites;
class ScreenProjection;
class SdlCanvas;

class ToolPainter {
public:
    // The guide ring's colour and how fast it pulses (per second).
    static const engine::Color kGuideColour;
    static constexpr double kGuidePulse = 1.6;

    // What lies on the board under the beads in flight: the paper, the guide ring, the dispenser.
    void PaintOnBoard(const WorldObjects& world, const ScreenProjection& view,
                      const BeadSprites& sprites, SdlCanvas& canvas);
    // What lies over everything in the world: the iron, the buttons, the finger.
    void PaintAbove(const WorldObjects& world, const ScreenProjection& view,
                    const BeadSprites& sprites, SdlCanvas& canvas);
    void Release() { sprites_.Release(); }

private:
    void PaintGuide(const WorldObjects& world, const ScreenProjection& view,
                    const BeadSprites& sprites);
    void PaintButtons(const WorldObjects& world, const ScreenProjection& view,
                      SDL_Renderer* renderer);

    // Picks the sheet's picture size: the one painted last while it stays within a tenth of what
    // is asked, so a sheet sliding or growing by a pixel is not painted again every frame.
    glm::ivec2 SheetPixels(glm::ivec2 wanted);

    ToolSprites sprites_;
    glm::ivec2 sheetPixels_{0, 0};
    SpriteBatch batch_;
};

}  // namespace app

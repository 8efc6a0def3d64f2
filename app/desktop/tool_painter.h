#pragma once
// The pieces around and over the board, each with its own look: the paper sliding over the board
// during ironing, the pulsing ring on the guide's pin, the dispenser over its pin (kept whole in
// the window, recoiling after a bounce, with the wrong beads it covers drawn over it), the ring
// a bounce flashes, the iron, the colour buttons (the held one pressed in and ringed) and the
// finger hint.

#include "app/desktop/screen_projection.h"
#include "app/desktop/sprite_batch.h"
#include "app/desktop/tool_sprites.h"
#include "game/view/world_view.h"

namespace app {

class BeadSprites;
class ScreenProjection;
class SdlCanvas;

class ToolPainter {
public:
    // The guide ring's colour and how fast it pulses (per second).
    static const engine::Color kGuideColour;
    static constexpr double kGuidePulse = 1.6;
    // The glow of the pin the guide lights ("_FadeEffect" on its material).
    static const engine::Color kLitPinGlow;
    static engine::Color LitPinGlowColour(double time);
    // The first level's tutorial arrows over the colour buttons, and how fast they bob.
    static const engine::Color kArrowColour;
    static const engine::Color kArrowEdge;
    static constexpr double kArrowBob = 1.2;
    // A bounce: the dispenser recoils from the pin it met for kRecoilSeconds, drawn at first
    // kRecoilReach of the way into it; the pin's ring blinks the colour it wants.
    static constexpr double kRecoilSeconds = 0.32;
    static constexpr double kRecoilReach = 0.55;
    static constexpr double kFlashSeconds = 0.75;
    static constexpr int kFlashBlinks = 3;
    static const engine::Color kFlashEdge;

    // The share of the way from the dispenser to the pin it bounced off that it is drawn at.
    static float RecoilShare(double age);
    // The flashing ring's colour at that age (clear once the flash is over).
    static engine::Color BounceFlashColour(const engine::Color& wanted, double age);
    // A sprite's centre moved so the whole sprite stays inside the window.
    static glm::vec2 KeptInWindow(glm::vec2 centre, glm::vec2 size, glm::vec2 window);

    // What lies on the board under the beads in flight: the paper, the guide ring, the dispenser.
    void PaintOnBoard(const game::WorldPicture& world, const ScreenProjection& view,
                      const BeadSprites& sprites, SdlCanvas& canvas);
    // What lies over everything in the world: the iron, the buttons, the finger.
    void PaintAbove(const game::WorldPicture& world, const ScreenProjection& view,
                    const BeadSprites& sprites, SdlCanvas& canvas);
    void Release() { sprites_.Release(); }

private:
    void PaintGuide(const game::WorldPicture& world, const ScreenProjection& view,
                    const BeadSprites& sprites);
    void PaintArrows(const game::WorldPicture& world, const ScreenProjection& view,
                     const BeadSprites& sprites, SdlCanvas& canvas);
    void PaintLitPinGlow(const game::WorldPicture& world, const ScreenProjection& view,
                         const BeadSprites& sprites);
    void PaintBounceFlash(const game::WorldPicture& world, const ScreenProjection& view,
                          const BeadSprites& sprites);
    // A wrong bead is never hidden under the dispenser: those it covers are drawn over it.
    void PaintWrongBeadsOver(const ScreenRect& covered, const game::WorldPicture& world,
                             const ScreenProjection& view, const BeadSprites& sprites);
    void PaintButtons(const game::WorldPicture& world, const ScreenProjection& view,
                      SDL_Renderer* renderer);

    // Picks the sheet's picture size: the one painted last while it stays within a tenth of what
    // is asked, so a sheet sliding or growing by a pixel is not painted again every frame.
    glm::ivec2 SheetPixels(glm::ivec2 wanted);

    ToolSprites sprites_;
    glm::ivec2 sheetPixels_{0, 0};
    SpriteBatch batch_;
};

}  // namespace app

#pragma once
// Draws what the local ad-mediation stand-in has on screen over the game, and takes the taps
// meant for it. A full-screen ad is a dark backdrop with a card (its title, the countdown, a
// call to action) and a close button in the top right corner, which shows the seconds left while
// an interstitial may not be closed yet. A rewarded ad shows its countdown to the reward, then
// that the reward is earned. Banners are strips along the top or bottom edge (the bottom row of
// buttons moves up over one at the bottom); an MREC is a card.

#include <glm/vec2.hpp>

#include "app/desktop/banner_room.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/shape_brush.h"

namespace engine {
class Scene;
}
namespace sdk {
struct AdOverlay;
}

namespace app {

class AdPainter {
public:
    void Paint(engine::Scene& scene, SdlCanvas& canvas, int width, int height);
    // A press in window pixels (origin top left). True when an ad took it: a full-screen ad takes
    // every press, so the game underneath gets none.
    bool TakePress(engine::Scene& scene, glm::vec2 window, int width, int height);
    // Before each frame: moves the bottom row of buttons above a banner shown along the bottom
    // edge, and back once it goes.
    void MakeRoomForBanner(engine::Scene& scene, int height);

    // Where things are, in window pixels, for a window of this size.
    static Box CloseButton(int width, int height);
    static Box AdCard(int width, int height);
    // A banner's height for a window of this height.
    static float BannerHeight(int height);
    // The centred MREC's box, and its width, for a window of this size.
    static Box MrecBox(int width, int height);
    static float MrecWidth(int width, int height);

private:
    void PaintOverlay(const sdk::AdOverlay& overlay, ShapeBrush& brush, int width, int height);
    void PaintCloseButton(const sdk::AdOverlay& overlay, ShapeBrush& brush, int width,
                          int height);

    BannerRoom bannerRoom_;
};

}  // namespace app

#pragma once
// Draws the audio-ad stand-in's logo while one of its spots plays, where the game placed it
// (screen points from the top left, a point being a 960th of the window's height, as for the
// other ads), and plays the spot's jingle once as it begins.

#include <glm/vec2.hpp>

#include <cstdint>

#include "app/desktop/sdl_canvas.h"
#include "app/desktop/shape_brush.h"

namespace engine {
class AudioOutput;
class Scene;
}  // namespace engine
namespace sdk {
struct AudioSpot;
}

namespace app {

class AudioAdPainter {
public:
    // The jingle's source id in the sound output: out of the way of the scene's sources.
    static constexpr std::uint64_t kSpotSource = 0xA0D10000u;

    void Paint(engine::Scene& scene, SdlCanvas& canvas, int height);
    // Plays the jingle of a spot that began since the last call.
    void Hear(engine::Scene& scene, engine::AudioOutput& output);
    // A press in window pixels (origin top left): true when it landed on the logo of the spot
    // playing, which counts as the player's click on the ad.
    static bool TakePress(engine::Scene& scene, glm::vec2 window, int height);

    // The logo's box in window pixels for a spot, in a window of this height.
    static Box LogoBox(const sdk::AudioSpot& spot, int height);

private:
    void PaintLogo(const sdk::AudioSpot& spot, ShapeBrush& brush, int height);

    std::uint64_t heardSpot_ = 0;
};

}  // namespace app

#pragma once
// The colour mood behind the board, in the window's pixels: the background's vertical gradient
// and the mood's soft round gradient shapes, painted row by row into the world's still backdrop.
// Plain() is the backdrop of a scene without moods.

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/present/color.h"

namespace engine {
class Scene;
}

namespace app {

class SpriteImage;

struct MoodBackdrop {
    struct Spot {
        glm::vec2 centre{0};
        float radius = 0;
        engine::Color tint;
    };

    engine::Color top, bottom;
    std::vector<Spot> spots;

    static MoodBackdrop Plain();
    // The mood in force in the scene, placed as the canvas places its parts (scaled by the
    // window's height, centred across its width); Plain() when the scene has none.
    static MoodBackdrop Of(engine::Scene& scene, int width, int height);

    // Paints row y: the gradient's colour, then the shapes that cross it.
    void PaintRow(SpriteImage& image, int y) const;
    // Changes whenever what PaintRow paints does.
    std::uint64_t Key() const;
};

}  // namespace app

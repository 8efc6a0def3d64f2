#pragma once
// The still backdrop of the world, painted once per layout: a soft vertical gradient over the
// whole window and each pegboard plate as a light rounded slab (its face, a darker edge below for
// its thickness, a fine rim line and a soft shadow on the background).

#include <SDL.h>

#include <vector>

#include "app/desktop/mood_backdrop.h"
#include "app/desktop/screen_projection.h"
#include "app/desktop/sprite_image.h"
#include "engine/present/color.h"

namespace app {

class PlatePicture {
public:
    struct Plate {
        ScreenRect rect;
        engine::Color colour;
    };

    static const engine::Color kTop, kBottom;

    // An opaque texture of width x height with the plates on the gradient; null when SDL refuses.
    static SDL_Texture* Make(SDL_Renderer* renderer, int width, int height,
                             const std::vector<Plate>& plates,
                             const MoodBackdrop& mood = MoodBackdrop::Plain());
    // The same picture on the CPU only (any thread may paint it), in up to `bands` bands of rows
    // side by side (0: one per core); ToTexture() hands it over.
    static SpriteImage Paint(int width, int height, const std::vector<Plate>& plates,
                             const MoodBackdrop& mood, int bands = 0);
    static SDL_Texture* ToTexture(SDL_Renderer* renderer, const SpriteImage& picture);
    // The gradient alone as a strip one pixel wide, to stretch across the window while the
    // whole picture is still being painted.
    static SDL_Texture* MakeGradientStrip(SDL_Renderer* renderer, int height,
                                          const MoodBackdrop& mood = MoodBackdrop::Plain());

    // The plate face's colour for a plate material's colour: lightened, so pins and pale beads
    // stand out on it.
    static engine::Color FaceColour(const engine::Color& material);

private:
    static void PaintRows(SpriteImage& image, const std::vector<Plate>& plates,
                          const MoodBackdrop& mood, int from, int to);
};

}  // namespace app

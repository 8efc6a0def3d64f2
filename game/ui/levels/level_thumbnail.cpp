/*
 * Looks up one cell of a level's picture, giving an empty cell outside the image or at full
 * transparency.
 */
#include "game/ui/levels/level_thumbnail.h"

namespace game {

LevelThumbnail::Cell LevelThumbnail::At(int column, int rowFromTop) const {
    // In an image 10 high, row 0 from the top reads stored row 9.
    const int row = image_.height - 1 - rowFromTop;
    if (column < 0 || column >= image_.width || row < 0 || row >= image_.height) return {};
    const Rgba8& pixel = image_.Pixel(column, row);
    if (pixel.a == 0) return {};
    return {true, engine::Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a)};
}

}  // namespace game

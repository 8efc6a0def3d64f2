#include "game/ui/levels/level_thumbnail.h"

namespace game {

LevelThumbnail::Cell LevelThumbnail::At(int column, int rowFromTop) const {
    const int row = image_.height - 1 - rowFromTop;
    if (column < 0 || column >= image_.width || row < 0 || row >= image_.height) return {};
    const Rgba8& pixel = image_.Pixel(column, row);
    if (pixel.a == 0) return {};
    return {true, engine::Color{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f,
                                pixel.a / 255.0f}};
}

}  // namespace game

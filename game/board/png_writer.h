#pragma once
// Writes a level picture as an RGBA PNG file's bytes (libspng), the top row first as PNG files
// store it.

#include <cstdint>
#include <vector>

#include "game/board/level_image.h"

namespace game {

class PngWriter {
public:
    // Empty when the picture has no pixels or the library fails.
    static std::vector<std::uint8_t> Encode(const LevelImage& picture);
};

}  // namespace game

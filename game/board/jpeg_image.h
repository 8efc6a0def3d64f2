#pragma once
// A JPEG picture read by libjpeg-turbo, held to the same bounds as a PNG level picture: the file's
// size, and the sides its header claims, are checked before a single pixel is decoded.

#include <cstdint>
#include <span>

#include "game/board/level_image.h"

namespace game {

class JpegImage {
public:
    // Whether the bytes begin as a JPEG file does (the start-of-image marker).
    static bool LooksLike(std::span<const std::uint8_t> bytes);
    // The picture, the bottom row first as every level picture; or why there is none.
    static LevelImageResult Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace game

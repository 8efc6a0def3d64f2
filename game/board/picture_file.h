#pragma once
// A player's picture: a PNG (read as the level pictures are) or a JPEG, told apart by their first
// bytes, never by the file's name.

#include <cstdint>
#include <filesystem>
#include <span>

#include "game/board/level_image.h"

namespace game {

class PictureFile {
public:
    static LevelImageResult Decode(std::span<const std::uint8_t> bytes);
    static LevelImageResult Load(const std::filesystem::path& file);
    // Whether a file's name says it is a picture this reads (.png, .jpg, .jpeg, any case).
    static bool HasPictureName(const std::filesystem::path& file);
};

}  // namespace game

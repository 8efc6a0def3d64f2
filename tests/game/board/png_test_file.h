#pragma once
// Writes small RGBA PNG files for the level tests (uncompressed deflate blocks, so no zlib).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/board/level_image.h"

namespace testing_support {

// Pixels are given as the file stores them: the top row first, each row left to right.
std::vector<std::uint8_t> EncodePng(int width, int height,
                                    const std::vector<game::Rgba8>& topRowFirst);

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
void WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<game::Rgba8>& topRowFirst);
// A width x height picture of one colour.
void WriteFilledPng(const std::filesystem::path& file, int width, int height, game::Rgba8 colour);
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace testing_support

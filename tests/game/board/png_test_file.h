#pragma once
// Writes RGBA PNG files for the level tests: small ones of uncompressed deflate blocks, and
// compressed streams (through zlib) for the large and hostile ones.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/board/level_image.h"

namespace testing_support {

// Pixels are given as the file stores them: the top row first, each row left to right.
std::vector<std::uint8_t> EncodePng(int width, int height,
                                    const std::vector<game::Rgba8>& topRowFirst);

// One chunk of a hand-made PNG; `declaredLength` overrides the length written before the data.
struct PngChunk {
    std::string kind;
    std::vector<std::uint8_t> data;
    std::optional<std::uint32_t> declaredLength;
};

// The signature followed by the chunks, each with its CRC.
std::vector<std::uint8_t> PngFromChunks(const std::vector<PngChunk>& chunks);
// IHDR data of an 8-bit RGBA image.
std::vector<std::uint8_t> RgbaHeaderData(std::uint32_t width, std::uint32_t height);
// IDAT data (a zlib stream) of an RGBA image, the top row first.
std::vector<std::uint8_t> RgbaImageData(int width, int height,
                                        const std::vector<game::Rgba8>& topRowFirst);

// A zlib stream of `row` repeated `count` times, compressed: a 64 MB run takes a few dozen KB.
std::vector<std::uint8_t> DeflatedRepeats(const std::vector<std::uint8_t>& row, std::size_t count);
// IDAT data of a width x height RGBA picture of one colour, compressed.
std::vector<std::uint8_t> FilledRgbaImageData(int width, int height, game::Rgba8 colour);

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
void WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<game::Rgba8>& topRowFirst);
// A width x height picture of one colour.
void WriteFilledPng(const std::filesystem::path& file, int width, int height, game::Rgba8 colour);
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace testing_support

#pragma once
// A level picture: width x height RGBA pixels, addressed the way the pegboard lays them out,
// with row 0 the BOTTOM row. PNG files store the top row first; Decode flips the rows.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Rgba8&) const = default;
};

struct PixelCell {
    int column = 0;
    int row = 0;  // counted from the bottom
    bool operator==(const PixelCell&) const = default;
};

struct LevelImageResult;

struct LevelImage {
    // The bounds every picture read from a file is held to (a player's picture included).
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
    static constexpr int kDecodeSideLimit = 4096;

    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;  // bottom row first, each row left to right

    // Builds an image from width x height pixels in file order: the top row first, each row left
    // to right. A pixel count that does not match the size gives an empty image.
    static LevelImage FromTopRowFirst(int width, int height, std::span<const Rgba8> topRowFirst);

    // Whether the bytes begin as a PNG file does (its signature).
    static bool LooksLikePng(std::span<const std::uint8_t> bytes);
    // Decodes PNG bytes; anything else, or a damaged PNG, gives a problem text instead.
    static LevelImageResult Decode(std::span<const std::uint8_t> bytes);
    static LevelImageResult Load(const std::filesystem::path& file);
    // A picture file's bytes, held to the file size limit; or why they cannot be had.
    struct FileBytes {
        std::vector<std::uint8_t> bytes;
        std::string problem;
    };
    static FileBytes ReadLimited(const std::filesystem::path& file);

    const Rgba8& Pixel(int column, int row) const { return pixels[row * width + column]; }

    // The distinct colours, all four channels compared exactly, in storage order.
    std::vector<Rgba8> DistinctColours() const;
    // The first pixel that is not fully opaque, in reading order (the top row first).
    std::optional<PixelCell> FirstTransparentPixel() const;
};

struct LevelImageResult {
    std::optional<LevelImage> image;
    std::string problem;  // why there is no image
};

}  // namespace game

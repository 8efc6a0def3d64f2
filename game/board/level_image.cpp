#include "game/board/level_image.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <unordered_set>

namespace game {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Level pictures are tiny; a header claiming more than this is refused before decoding.
constexpr int kDecodeSideLimit = 4096;

bool HasPngSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

LevelImageResult Problem(std::string text) {
    return LevelImageResult{std::nullopt, std::move(text)};
}

}  // namespace

LevelImage LevelImage::FromTopRowFirst(int width, int height, std::span<const Rgba8> topRowFirst) {
    if (width < 0 || height < 0 ||
        topRowFirst.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return LevelImage{};
    LevelImage image{width, height, {}};
    image.pixels.reserve(topRowFirst.size());
    for (int fileRow = height - 1; fileRow >= 0; --fileRow) {
        auto rowStart = topRowFirst.begin() + static_cast<std::ptrdiff_t>(fileRow) * width;
        image.pixels.insert(image.pixels.end(), rowStart, rowStart + width);
    }
    return image;
}

LevelImageResult LevelImage::Decode(std::span<const std::uint8_t> bytes) {
    if (!HasPngSignature(bytes)) return Problem("not a PNG image");
    const int length = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        return Problem(std::string("unreadable PNG image (") + stbi_failure_reason() + ")");
    if (width > kDecodeSideLimit || height > kDecodeSideLimit)
        return Problem("too large: " + SizeText(width, height));

    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4),
        &stbi_image_free);
    if (!decoded)
        return Problem(std::string("unreadable PNG image (") + stbi_failure_reason() + ")");

    static_assert(sizeof(Rgba8) == 4);
    std::vector<Rgba8> topRowFirst(static_cast<std::size_t>(width) * height);
    std::copy_n(decoded.get(), topRowFirst.size() * 4,
                reinterpret_cast<std::uint8_t*>(topRowFirst.data()));
    return LevelImageResult{FromTopRowFirst(width, height, topRowFirst), {}};
}

LevelImageResult LevelImage::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return Problem("file is missing");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return Problem("file cannot be opened");
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream),
                                    std::istreambuf_iterator<char>()};
    if (stream.bad()) return Problem("file cannot be read");
    return Decode(bytes);
}

std::vector<Rgba8> LevelImage::DistinctColours() const {
    std::vector<Rgba8> colours;
    std::unordered_set<std::uint32_t> seen;
    for (const Rgba8& pixel : pixels) {
        const std::uint32_t packed = std::uint32_t{pixel.r} << 24 | std::uint32_t{pixel.g} << 16 |
                                     std::uint32_t{pixel.b} << 8 | pixel.a;
        if (seen.insert(packed).second) colours.push_back(pixel);
    }
    return colours;
}

std::optional<PixelCell> LevelImage::FirstTransparentPixel() const {
    for (int row = height - 1; row >= 0; --row)
        for (int column = 0; column < width; ++column)
            if (Pixel(column, row).a != 255) return PixelCell{column, row};
    return std::nullopt;
}

}  // namespace game

/*
 * Reads PNG pictures into bottom-row-first RGBA pixels and answers questions about their colours.
 * Load passes a file through ReadLimited to Decode, which checks signature, file size and header
 * before it reserves memory for pixels, then lets libspng write into that memory and flips the
 * rows in place. Failures travel as a LevelImageResult with a problem text and no image.
 * DistinctColours and FirstTransparentPixel work on the finished image.
 */
#include "game/board/level_image.h"

#include <spng.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <unordered_set>

#include "game/board/png_chunk_filter.h"

namespace game {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Pictures may come from players, so every size is bounded before anything is decoded: the file,
// each chunk, the sides the header claims and the decoded pixels. The pixels are decoded once,
// into the image itself, so the decoded bound is also what a decode holds at its peak (with the
// file and the library's row buffers); the chunks the library would inflate beyond its limits
// never reach it (PngChunkFilter).
constexpr std::size_t kMaxFileBytes = LevelImage::kMaxFileBytes;
constexpr std::size_t kMaxChunkBytes = kMaxFileBytes;
constexpr std::size_t kMaxAncillaryCacheBytes = 1u << 20;
constexpr int kDecodeSideLimit = LevelImage::kDecodeSideLimit;
// 4096 x 4096 x 4 = 67108864 bytes, or 64 MiB. Starting from std::size_t keeps the product out of
// int.
constexpr std::size_t kMaxDecodedBytes = std::size_t{kDecodeSideLimit} * kDecodeSideLimit * 4;

// Lets each early return in Decode free the context.
struct SpngContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngContextDeleter>;

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The read callback handed to libspng: it must fill all of `length` and return 0, or return an
// error code. The filter arrives as the untyped user pointer set in Decode.
int ReadFiltered(spng_ctx*, void* filter, void* out, std::size_t length) {
    return static_cast<PngChunkFilter*>(filter)->Read(static_cast<std::uint8_t*>(out), length)
               ? 0
               : SPNG_IO_EOF;
}

// File order (the top row first) to the board's (the bottom row first), without a second copy.
void PutBottomRowFirst(std::vector<Rgba8>& pixels, int width, int height) {
    // Offsets are widened before the multiplication. With a height of 5, rows 0 and 4 and then 1
    // and 3 change places, and row 2 stays.
    const auto row = [&](int index) { return pixels.begin() + std::ptrdiff_t{index} * width; };
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(row(top), row(top + 1), row(bottom));
}

LevelImageResult Problem(std::string text) {
    return LevelImageResult{std::nullopt, std::move(text)};
}

LevelImageResult Unreadable(int spngError) {
    return Problem(std::string("unreadable PNG image (") + spng_strerror(spngError) + ")");
}

std::string TooLargeFile(std::size_t bytes) {
    return "too large: a file of " + std::to_string(bytes) + " bytes, the limit is " +
           std::to_string(kMaxFileBytes);
}

}  // namespace

// Copies whole rows, the last file row first: for 2 x 3 pixels, those at 4-5, then 2-3, then 0-1.
// Negative sides are refused before the casts, since -1 x -1 would wrap to 1 and match a single
// pixel.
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

// The length is tested first because std::equal reads eight bytes without knowing where `bytes`
// ends.
bool LevelImage::LooksLikePng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

LevelImageResult LevelImage::Decode(std::span<const std::uint8_t> bytes) {
    if (!LooksLikePng(bytes)) return Problem("not a PNG image");
    // Repeated here because Decode can be called with bytes that did not come through ReadLimited,
    // and because that function may return one byte more than the size it checked.
    if (bytes.size() > kMaxFileBytes) return Problem(TooLargeFile(bytes.size()));

    SpngContext context(spng_ctx_new(0));
    if (!context) return Problem("unreadable PNG image (out of memory)");
    spng_set_chunk_limits(context.get(), kMaxChunkBytes, kMaxAncillaryCacheBytes);
    // The context keeps a pointer to the filter, so the filter must live until the last decoding
    // call.
    PngChunkFilter filter(bytes);
    if (int error = spng_set_png_stream(context.get(), ReadFiltered, &filter))
        return Unreadable(error);

    spng_ihdr header{};
    // Reads just the header, so oversized sides are refused before the pixel vector is allocated.
    if (int error = spng_get_ihdr(context.get(), &header)) return Unreadable(error);
    // The library already refuses sides beyond 2^31 - 1, so both fit an int.
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    if (width > kDecodeSideLimit || height > kDecodeSideLimit)
        return Problem("too large: " + SizeText(width, height));
    std::size_t decodedBytes = 0;
    if (int error = spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &decodedBytes))
        return Unreadable(error);
    // The library's size must equal the vector's size in bytes exactly, as it is passed on as the
    // length of the buffer to fill.
    if (decodedBytes > kMaxDecodedBytes ||
        decodedBytes != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return Problem("too large: " + SizeText(width, height));

    // The library writes raw r, g, b, a bytes straight into the vector, so Rgba8 must have no
    // padding.
    static_assert(sizeof(Rgba8) == 4);
    std::vector<Rgba8> pixels(static_cast<std::size_t>(width) * height);
    // SPNG_DECODE_TRNS applies the PNG's tRNS chunk to alpha. Without it such pixels would come
    // out opaque and FirstTransparentPixel would miss them.
    if (int error = spng_decode_image(context.get(), pixels.data(), decodedBytes, SPNG_FMT_RGBA8,
                                      SPNG_DECODE_TRNS))
        return Unreadable(error);
    PutBottomRowFirst(pixels, width, height);
    return LevelImageResult{LevelImage{width, height, std::move(pixels)}, {}};
}

// An empty problem text means success. The size is checked before the buffer is allocated, and a
// folder counts as missing because it is no regular file.
LevelImage::FileBytes LevelImage::ReadLimited(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {{}, "file is missing"};
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return {{}, "file cannot be read"};
    if (size > kMaxFileBytes) return {{}, TooLargeFile(static_cast<std::size_t>(size))};
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {{}, "file cannot be opened"};
    // One byte more than the size, so a file that grew since is still caught by the decoders.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) + 1);
    // Asking for one byte too many normally ends in end-of-file, which also sets the fail bit, so
    // only bad() is tested. For a 100-byte file 101 are asked for, gcount() says 100 and the
    // buffer shrinks to that.
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (stream.bad()) return {{}, "file cannot be read"};
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return {std::move(bytes), ""};
}

LevelImageResult LevelImage::Load(const std::filesystem::path& file) {
    FileBytes read = ReadLimited(file);
    if (!read.problem.empty()) return Problem(std::move(read.problem));
    return Decode(read.bytes);
}

// The set answers whether a colour was seen; the vector keeps the order of first appearance, which
// the set would lose.
std::vector<Rgba8> LevelImage::DistinctColours() const {
    std::vector<Rgba8> colours;
    std::unordered_set<std::uint32_t> seen;
    for (const Rgba8& pixel : pixels) {
        // One byte per channel, so different colours give different keys: r 255, g 128, b 0, a 255
        // packs to 0xFF8000FF.
        const std::uint32_t packed = std::uint32_t{pixel.r} << 24 | std::uint32_t{pixel.g} << 16 |
                                     std::uint32_t{pixel.b} << 8 | pixel.a;
        if (seen.insert(packed).second) colours.push_back(pixel);
    }
    return colours;
}

// Starts at the highest row because that is the top one. The cell returned still counts its row
// from the bottom, and an alpha of 254 already counts as transparent.
std::optional<PixelCell> LevelImage::FirstTransparentPixel() const {
    for (int row = height - 1; row >= 0; --row)
        for (int column = 0; column < width; ++column)
            if (Pixel(column, row).a != 255) return PixelCell{column, row};
    return std::nullopt;
}

}  // namespace game

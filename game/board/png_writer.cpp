/*
 * Turns the rows over, encodes them with libspng into a memory buffer and copies that into the
 * returned vector. Each failure it checks for gives an empty vector.
 */
#include "game/board/png_writer.h"

#include <spng.h>

#include <cstdlib>
#include <memory>

namespace game {

namespace {

struct SpngContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

}  // namespace

std::vector<std::uint8_t> PngWriter::Encode(const LevelImage& picture) {
    if (picture.width < 1 || picture.height < 1 ||
        picture.pixels.size() != std::size_t(picture.width) * picture.height)
        return {};
    std::vector<Rgba8> topRowFirst;
    topRowFirst.reserve(picture.pixels.size());
    // The picture holds its bottom row first, so rows are copied from the last to the first. At 2
    // x 3 pixels the copied ranges are 4-5, 2-3 and 0-1.
    for (int row = picture.height - 1; row >= 0; --row)
        topRowFirst.insert(topRowFirst.end(), picture.pixels.begin() + std::ptrdiff_t(row) * picture.width,
                           picture.pixels.begin() + std::ptrdiff_t(row + 1) * picture.width);

    std::unique_ptr<spng_ctx, SpngContextDeleter> context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context) return {};
    // Must be set before encoding: it makes the library collect the output in the buffer fetched
    // below.
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{};
    header.width = std::uint32_t(picture.width);
    header.height = std::uint32_t(picture.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    if (spng_set_ihdr(context.get(), &header) != 0) return {};
    // SPNG_FMT_PNG means the pixels already have the header's layout, four 8-bit channels, so the
    // byte count must be width x height x 4.
    if (spng_encode_image(context.get(), topRowFirst.data(), topRowFirst.size() * sizeof(Rgba8),
                          SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0)
        return {};
    std::size_t length = 0;
    int error = 0;
    // The buffer now belongs to this function, not to the context, so it needs its own std::free.
    void* buffer = spng_get_png_buffer(context.get(), &length, &error);
    if (!buffer || error != 0) {
        std::free(buffer);
        return {};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::uint8_t*>(buffer),
                                    static_cast<std::uint8_t*>(buffer) + length);
    std::free(buffer);
    return bytes;
}

}  // namespace game

/*
 * Decodes JPEG bytes into a level image through TurboJPEG, reporting failures as text in the
 * result. Decode goes from cheap checks to costly ones: signature, file size, header, dimensions,
 * and then the pixels. The decompressor handle lives for one call and is released on each way out.
 */
#include "game/board/jpeg_image.h"

#include <turbojpeg.h>

#include <memory>
#include <string>
#include <vector>

namespace game {

namespace {

struct TurboJpegDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboJpeg = std::unique_ptr<void, TurboJpegDeleter>;

LevelImageResult Problem(std::string text) {
    return LevelImageResult{std::nullopt, std::move(text)};
}

// The message is copied into the result while the handle still exists; it must not be fetched
// after the handle is destroyed.
LevelImageResult Unreadable(void* handle) {
    return Problem(std::string("unreadable JPEG image (") + tjGetErrorStr2(handle) + ")");
}

}  // namespace

// Tests just the first three bytes, so true does not mean that the image can be decoded.
bool JpegImage::LooksLike(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

LevelImageResult JpegImage::Decode(std::span<const std::uint8_t> bytes) {
    if (!LooksLike(bytes)) return Problem("not a JPEG image");
    if (bytes.size() > LevelImage::kMaxFileBytes)
        return Problem("too large: a file of " + std::to_string(bytes.size()) +
                       " bytes, the limit is " + std::to_string(LevelImage::kMaxFileBytes));
    TurboJpeg handle(tjInitDecompress());
    if (!handle) return Problem("unreadable JPEG image (out of memory)");

    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                            &width, &height, &subsampling, &colourspace) != 0)
        return Unreadable(handle.get());
    if (width < 1 || height < 1)
        return Problem("too small: " + std::to_string(width) + " x " + std::to_string(height));
    // Checked before the buffer is made, because the header alone decides how much memory is asked
    // for.
    if (width > LevelImage::kDecodeSideLimit || height > LevelImage::kDecodeSideLimit)
        return Problem("too large: " + std::to_string(width) + " x " + std::to_string(height));

    // The width is widened first so that the product is computed as size_t and not as int.
    std::vector<Rgba8> topRowFirst(static_cast<std::size_t>(width) * height);
    // The decoder writes four bytes per pixel straight into this vector, with pitch 0 meaning rows
    // without padding, so a pixel must be exactly four bytes.
    static_assert(sizeof(Rgba8) == 4);
    // A damaged stream past a sound header still gives what could be read; a warning is no
    // failure, an error is.
    if (tjDecompress2(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                      reinterpret_cast<unsigned char*>(topRowFirst.data()), width, 0, height,
                      TJPF_RGBA, TJFLAG_ACCURATEDCT) != 0 &&
        tjGetErrorCode(handle.get()) == TJERR_FATAL)
        return Unreadable(handle.get());
    return LevelImageResult{LevelImage::FromTopRowFirst(width, height, topRowFirst), {}};
}

}  // namespace game

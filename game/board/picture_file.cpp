#include "game/board/picture_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "game/board/jpeg_image.h"

namespace game {

namespace {

LevelImageResult Problem(std::string text) {
    return LevelImageResult{std::nullopt, std::move(text)};
}

bool HasPngSignature(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= sizeof kSignature && std::equal(std::begin(kSignature),
                                                           std::end(kSignature), bytes.begin());
}

}  // namespace

LevelImageResult PictureFile::Decode(std::span<const std::uint8_t> bytes) {
    if (HasPngSignature(bytes)) return LevelImage::Decode(bytes);
    if (JpegImage::LooksLike(bytes)) return JpegImage::Decode(bytes);
    return Problem("not a PNG or JPEG picture");
}

LevelImageResult PictureFile::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return Problem("file is missing");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return Problem("file cannot be read");
    if (size > LevelImage::kMaxFileBytes)
        return Problem("too large: a file of " + std::to_string(size) + " bytes, the limit is " +
                       std::to_string(LevelImage::kMaxFileBytes));
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return Problem("file cannot be opened");
    // One byte more than the size, so a file that grew since is still caught by the decoders.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) + 1);
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (stream.bad()) return Problem("file cannot be read");
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return Decode(bytes);
}

bool PictureFile::HasPictureName(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

}  // namespace game

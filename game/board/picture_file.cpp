/*
 * Picks the decoder from the bytes themselves and hands its result back unchanged; loading only
 * puts a disk read in front, so bytes from memory and from a file take the same path.
 */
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

}  // namespace

LevelImageResult PictureFile::Decode(std::span<const std::uint8_t> bytes) {
    if (LevelImage::LooksLikePng(bytes)) return LevelImage::Decode(bytes);
    if (JpegImage::LooksLike(bytes)) return JpegImage::Decode(bytes);
    return Problem("not a PNG or JPEG picture");
}

LevelImageResult PictureFile::Load(const std::filesystem::path& file) {
    LevelImage::FileBytes read = LevelImage::ReadLimited(file);
    // A failed read keeps the reader's own text here, instead of being reported as bytes that are
    // no picture.
    if (!read.problem.empty()) return Problem(std::move(read.problem));
    return Decode(read.bytes);
}

bool PictureFile::HasPictureName(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

}  // namespace game

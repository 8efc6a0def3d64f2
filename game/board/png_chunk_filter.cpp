#include "game/board/png_chunk_filter.h"

#include <algorithm>
#include <cstring>

namespace game {

namespace {

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace

bool PngChunkFilter::Read(std::uint8_t* out, std::size_t length) {
    while (length > 0) {
        SkipUnwantedChunks();
        if (position_ >= file_.size()) return false;
        // Within the signature or a chunk being passed on, copy up to its end; at a boundary
        // that could not be read as a chunk, copy the rest and let the library judge it.
        std::size_t stop = chunkEnd_ > position_ ? chunkEnd_ : file_.size();
        if (position_ < kSignatureBytes) stop = std::min(stop, kSignatureBytes);
        const std::size_t count = std::min(length, stop - position_);
        std::memcpy(out, file_.data() + position_, count);
        out += count;
        length -= count;
        position_ += count;
    }
    return true;
}

void PngChunkFilter::SkipUnwantedChunks() {
    while (position_ >= kSignatureBytes && position_ >= chunkEnd_ &&
           file_.size() - position_ >= kChunkFrameBytes) {
        const std::uint8_t* header = file_.data() + position_;
        const std::size_t extent = std::size_t{BigEndian(header)} + kChunkFrameBytes;
        const bool wholeChunkInFile = extent <= file_.size() - position_;
        if (!firstChunkSeen_ || IsKept(header + 4) || !wholeChunkInFile) {
            firstChunkSeen_ = true;
            chunkEnd_ = wholeChunkInFile ? position_ + extent : file_.size();
            return;
        }
        position_ += extent;
        chunkEnd_ = position_;
    }
}

bool PngChunkFilter::IsKept(const std::uint8_t* type) {
    const bool critical = (type[0] & 0x20) == 0;  // an upper-case first letter
    return critical || std::memcmp(type, "tRNS", 4) == 0;
}

}  // namespace game

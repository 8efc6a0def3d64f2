#pragma once
// Serves a PNG file to the decoder without its ancillary chunks, transparency (tRNS) excepted.
//
// A level picture needs only its header, palette, transparency and pixel data. The other
// ancillary chunks are skipped before the PNG library sees them: compressed text (zTXt, iTXt)
// and colour profiles (iCCP) are inflated by the library in full whatever its chunk limits say,
// so a 500 KB file could make it allocate half a gigabyte.
//
// Only whole chunks are skipped, and never the first one (which must be the header), so what the
// library reads is still the file's own bytes in the file's own order; a chunk that runs past
// the end of the file is passed on for the library to refuse.

#include <cstddef>
#include <cstdint>
#include <span>

namespace game {

class PngChunkFilter {
public:
    explicit PngChunkFilter(std::span<const std::uint8_t> file) : file_(file) {}

    // Copies the next `length` bytes of the filtered file to `out`; false at its end.
    bool Read(std::uint8_t* out, std::size_t length);

private:
    static constexpr std::size_t kSignatureBytes = 8;
    static constexpr std::size_t kChunkFrameBytes = 12;  // length, type and checksum

    void SkipUnwantedChunks();
    static bool IsKept(const std::uint8_t* type);

    std::span<const std::uint8_t> file_;
    std::size_t position_ = 0;
    std::size_t chunkEnd_ = 0;  // where the chunk being passed on ends (0 before the first)
    bool firstChunkSeen_ = false;
};

}  // namespace game

/*
 * Builds PNG bytes in memory and writes them, or plain text, to disk. Pixels become rows with a
 * leading filter byte, the rows become a zlib stream, and PngFromChunks wraps such data into
 * chunks of length, type, data and CRC behind the signature. EncodePng, and the two Write helpers
 * built on it, use stored blocks assembled by hand. The two deflating helpers return just the
 * stream, for the caller to place in an IDAT chunk of its own.
 */
#include "png_test_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <zlib.h>

namespace testing_support {

namespace {

// Takes a start offset so that PutChunk can checksum the tail of the buffer it is still building,
// without copying it.
std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : bytes) {
        // Reducing both sums at each byte keeps them below 65521, so neither overflows 32 bits and
        // each fits its half of the result. One zero byte gives a = 1, b = 1, hence 0x00010001.
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return b << 16 | a;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Copies exactly four characters of `kind`, so it must have at least four. A declared length
// replaces the length field alone; the data and its CRC stay as given.
void PutChunk(std::vector<std::uint8_t>& out, const char* kind,
              const std::vector<std::uint8_t>& data,
              std::optional<std::uint32_t> declaredLength = std::nullopt) {
    PutBigEndian(out, declaredLength.value_or(static_cast<std::uint32_t>(data.size())));
    // The CRC covers type and data but not the length, so the start is marked after the length is
    // written.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), kind, kind + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out, typeStart));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
    // The two header bytes read as one big-endian number must divide by 31: 0x7801 is 30721, or 31
    // * 991.
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t offset = 0;
    // The body runs once even for empty input, because the stream still needs a final block.
    do {
        // A stored block keeps its length in 16 bits, so 70000 bytes split into blocks of 65535
        // and 4465.
        const std::size_t length = std::min<std::size_t>(raw.size() - offset, 65535);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        // Length and its complement go low byte first, unlike the big-endian checksum at the end.
        out.push_back(static_cast<std::uint8_t>(length & 0xFF));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length & 0xFF));
        out.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + offset, raw.begin() + offset + length);
        offset += length;
    } while (offset < raw.size());
    PutBigEndian(out, Adler32(raw));
    return out;
}

}  // namespace

std::vector<std::uint8_t> RgbaImageData(int width, int height,
                                        const std::vector<game::Rgba8>& topRowFirst) {
    std::vector<std::uint8_t> raw;
    for (int row = 0; row < height; ++row) {
        raw.push_back(0);  // filter: none
        for (int column = 0; column < width; ++column) {
            const game::Rgba8& pixel = topRowFirst[row * width + column];
            raw.insert(raw.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return StoredZlib(raw);
}

// Feeds the same row again and again, so the unpacked data is never held whole. The extra turn, i
// == count, has no input and finishes the stream; with a count of 0 it is the sole turn.
std::vector<std::uint8_t> DeflatedRepeats(const std::vector<std::uint8_t>& row, std::size_t count) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) throw std::runtime_error("deflateInit");
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, 1 << 16> buffer{};
    for (std::size_t i = 0; i <= count; ++i) {
        const bool last = i == count;
        stream.next_in = last ? nullptr : const_cast<std::uint8_t*>(row.data());
        stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // A full buffer may mean that more output is waiting, so deflate is called until it leaves
        // room.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.insert(out.end(), buffer.data(), stream.next_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

std::vector<std::uint8_t> FilledRgbaImageData(int width, int height, game::Rgba8 colour) {
    std::vector<std::uint8_t> row = {0};  // filter: none
    for (int column = 0; column < width; ++column)
        row.insert(row.end(), {colour.r, colour.g, colour.b, colour.a});
    return DeflatedRepeats(row, static_cast<std::size_t>(height));
}

std::vector<std::uint8_t> RgbaHeaderData(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    return header;
}

std::vector<std::uint8_t> PngFromChunks(const std::vector<PngChunk>& chunks) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const PngChunk& chunk : chunks)
        PutChunk(png, chunk.kind.c_str(), chunk.data, chunk.declaredLength);
    return png;
}

std::vector<std::uint8_t> EncodePng(int width, int height,
                                    const std::vector<game::Rgba8>& topRowFirst) {
    return PngFromChunks({{"IHDR", RgbaHeaderData(width, height), std::nullopt},
                          {"IDAT", RgbaImageData(width, height, topRowFirst), std::nullopt},
                          {"IEND", {}, std::nullopt}});
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
}

void WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<game::Rgba8>& topRowFirst) {
    WriteBytes(file, EncodePng(width, height, topRowFirst));
}

void WriteFilledPng(const std::filesystem::path& file, int width, int height, game::Rgba8 colour) {
    WritePng(file, width, height,
             std::vector<game::Rgba8>(static_cast<std::size_t>(width) * height, colour));
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace testing_support

/*
 * Checks the step from PNG bytes to pixels whose row 0 is the bottom row. Most tests build a file
 * in memory, either as a whole picture or chunk by chunk, decode it, and compare single pixels or
 * the start of the problem text. The chunk builders can declare false lengths and odd orders that
 * a normal encoder would not write. A refused file gives a problem and no image, never an
 * exception. The memory tests decode in a child process, so that the peak they measure belongs to
 * that one picture.
 */
#include "game/board/level_image.h"

#include <gtest/gtest.h>

#include "child_peak_memory.h"
#include "png_test_file.h"
#include "support/test_support.h"

namespace game {
namespace {

using testing_support::EncodePng;

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kGrey{128, 128, 128, 255};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the caller gets a default image, so tests that go on to read pixels should first assert the
// size.
LevelImage DecodeOrFail(const std::vector<std::uint8_t>& png) {
    LevelImageResult result = LevelImage::Decode(png);
    EXPECT_TRUE(result.image.has_value()) << result.problem;
    return result.image.value_or(LevelImage{});
}

// The column counts from the left and the row from the bottom, as Pixel takes them.
struct PixelCase {
    int column;
    int row;
    Rgba8 colour;
};

TEST(LevelImageTest, RowZeroIsTheBottomRowOfTheFile) {
    // File order: top row red, blue; bottom row green, white.
    LevelImage image = DecodeOrFail(EncodePng(2, 2, {kRed, kBlue, kGreen, kWhite}));
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    for (const PixelCase& c :
         {PixelCase{0, 0, kGreen}, {1, 0, kWhite}, {0, 1, kRed}, {1, 1, kBlue}})
        EXPECT_EQ(image.Pixel(c.column, c.row), c.colour)
            << "column " << c.column << ", row " << c.row;
}

// The sides differ and the six colours are distinct, so swapping width and height or mirroring the
// columns would show up, which a square picture could hide.
TEST(LevelImageTest, WideImageKeepsItsWidthAndColumnOrder) {
    // File order: top row red, green, blue; bottom row white, black, grey.
    LevelImage image = DecodeOrFail(EncodePng(3, 2, {kRed, kGreen, kBlue, kWhite, kBlack, kGrey}));
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    for (const PixelCase& c : {PixelCase{0, 0, kWhite},
                               {1, 0, kBlack},
                               {2, 0, kGrey},
                               {0, 1, kRed},
                               {1, 1, kGreen},
                               {2, 1, kBlue}})
        EXPECT_EQ(image.Pixel(c.column, c.row), c.colour)
            << "column " << c.column << ", row " << c.row;
}

// Four pixels are needed for 2 x 2, so three give an image without size or pixels. The same three
// fit 3 x 1 exactly.
TEST(LevelImageTest, PixelCountNotMatchingTheSizeGivesAnEmptyImage) {
    const std::vector<Rgba8> three = {kRed, kGreen, kBlue};
    EXPECT_EQ(LevelImage::FromTopRowFirst(2, 2, three).pixels.size(), 0u);
    EXPECT_EQ(LevelImage::FromTopRowFirst(2, 2, three).width, 0);
    EXPECT_EQ(LevelImage::FromTopRowFirst(3, 1, three).Pixel(2, 0), kBlue);
}

TEST(LevelImageTest, LoadsAPngFile) {
    testing_support::TempDir dir;
    // Blue is the upper pixel of the file, so it ends up in row 1 and red in row 0.
    testing_support::WritePng(dir / "two.png", 1, 2, {kBlue, kRed});
    LevelImageResult result = LevelImage::Load(dir / "two.png");
    ASSERT_TRUE(result.image) << result.problem;
    EXPECT_EQ(result.image->Pixel(0, 0), kRed);
    EXPECT_EQ(result.image->Pixel(0, 1), kBlue);
}

TEST(LevelImageTest, NamesWhyBytesAreNotAnImage) {
    std::vector<std::uint8_t> valid = EncodePng(2, 2, {kRed, kRed, kRed, kRed});
    // The signature takes 8 bytes and the header chunk 25, so 40 bytes end inside the next chunk:
    // the file is recognised as a PNG but holds no picture data.
    std::vector<std::uint8_t> truncated(valid.begin(), valid.begin() + 40);
    std::string gif = "GIF89a\x01\x00\x01\x00";

    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        std::string problemStart;
    };
    for (const Case& c : {Case{"empty", {}, "not a PNG image"},
                          Case{"gif", {gif.begin(), gif.end()}, "not a PNG image"},
                          Case{"truncated", truncated, "unreadable PNG image"}}) {
        LevelImageResult result = LevelImage::Decode(c.bytes);
        EXPECT_FALSE(result.image) << c.label;
        // rfind from position 0 can match at the very start alone, so this tests the beginning of
        // the message and leaves its details open.
        EXPECT_EQ(result.problem.rfind(c.problemStart, 0), 0u) << c.label << ": " << result.problem;
    }
}

TEST(LevelImageTest, MissingFileIsAProblemNotAnException) {
    testing_support::TempDir dir;
    LevelImageResult result = LevelImage::Load(dir / "nowhere.png");
    EXPECT_FALSE(result.image);
    EXPECT_EQ(result.problem, "file is missing");
}

// Reading order starts at the top row, while row 0 is at the bottom. The half transparent pixel at
// column 2, row 1 therefore comes before the clear one at column 0, row 0, and alpha 128 already
// counts as transparent.
TEST(LevelImageTest, KeepsAlphaAndFindsTheFirstTransparentPixelInReadingOrder) {
    const Rgba8 clear{10, 20, 30, 0};
    const Rgba8 half{10, 20, 30, 128};
    // File order: top row red, red, half; bottom row clear, red, red.
    LevelImage image = DecodeOrFail(EncodePng(3, 2, {kRed, kRed, half, clear, kRed, kRed}));
    EXPECT_EQ(image.Pixel(0, 0), clear);
    ASSERT_TRUE(image.FirstTransparentPixel());
    EXPECT_EQ(*image.FirstTransparentPixel(), (PixelCell{2, 1}));

    LevelImage opaque = DecodeOrFail(EncodePng(2, 1, {kRed, kBlue}));
    EXPECT_FALSE(opaque.FirstTransparentPixel());
}

// Red with alpha 254 is a colour of its own. The second full red is dropped, and the others keep
// the order of their first appearance.
TEST(LevelImageTest, DistinctColoursCompareAllFourChannels) {
    const Rgba8 faintRed{255, 0, 0, 254};
    LevelImage image = DecodeOrFail(EncodePng(4, 1, {kRed, kBlue, faintRed, kRed}));
    EXPECT_EQ(image.DistinctColours(), (std::vector<Rgba8>{kRed, kBlue, faintRed}));
}

using testing_support::PngChunk;
using testing_support::PngFromChunks;
using testing_support::RgbaHeaderData;
using testing_support::RgbaImageData;

// The third field is the length the chunk declares; without a value there is no false length to
// write.
PngChunk Header(std::uint32_t width, std::uint32_t height) {
    return {"IHDR", RgbaHeaderData(width, height), std::nullopt};
}
PngChunk OneRedPixel() {
    return {"IDAT", RgbaImageData(1, 1, {kRed}), std::nullopt};
}
const PngChunk kEnd{"IEND", {}, std::nullopt};

struct HostileCase {
    const char* label;
    std::vector<std::uint8_t> bytes;
    std::string problemStart;
};

TEST(LevelImageTest, HostileFilesAreRefusedWithoutDecodingThem) {
    std::vector<std::uint8_t> badHeaderCrc = PngFromChunks({Header(1, 1), OneRedPixel(), kEnd});
    // Skips the 8 signature bytes, 4 of length, 4 of type and 13 of data, which is offset 29.
    // Flipping all the bits is sure to change the byte.
    badHeaderCrc[8 + 8 + 13] ^= 0xFF;  // first CRC byte of IHDR
    std::vector<std::uint8_t> badDepth = RgbaHeaderData(1, 1);
    // Byte 8 follows the two four-byte sides and holds the bit depth; PNG allows 1, 2, 4, 8 and
    // 16.
    badDepth[8] = 7;
    std::vector<std::uint8_t> oversized = EncodePng(1, 1, {kRed});
    // A valid picture padded with zeros to 17 MiB, or 17825792 bytes, so nothing but the file size
    // is wrong with it.
    oversized.resize(17u << 20, 0);

    // The start of the message shows which rule refused the file. Sides the format permits but the
    // game does not, such as 4097, are called too large. A side of 2^32 - 1 lies beyond the 2^31 -
    // 1 that PNG allows, so that header is unreadable instead.
    for (const HostileCase& c : {
             HostileCase{"data chunk declaring 1.4 GB",
                         PngFromChunks({Header(1, 1),
                                        {"IDAT", {0x78, 0x01, 0x01, 0x05, 0x00}, 0x5A000000u},
                                        kEnd}),
                         "unreadable PNG image"},
             {"chunk length with the top bit set",
              PngFromChunks({Header(1, 1), {"IDAT", {0x78}, 0x80000001u}, kEnd}),
              "unreadable PNG image"},
             {"text chunk declaring 100 MB",
              PngFromChunks({Header(1, 1), {"tEXt", {'a', 0, 'b'}, 100u << 20}, OneRedPixel(),
                             kEnd}),
              "unreadable PNG image"},
             {"only an empty data chunk",
              PngFromChunks({Header(1, 1), {"IDAT", {}, std::nullopt}, kEnd}),
              "unreadable PNG image"},
             {"no data chunk", PngFromChunks({Header(1, 1), kEnd}), "unreadable PNG image"},
             {"header claiming 100000 x 100000",
              PngFromChunks({Header(100000, 100000), OneRedPixel(), kEnd}),
              "too large: 100000 x 100000"},
             {"header claiming 4097 x 1", PngFromChunks({Header(4097, 1), OneRedPixel(), kEnd}),
              "too large: 4097 x 1"},
             {"header claiming a side of 2^32 - 1",
              PngFromChunks({Header(0xFFFFFFFFu, 1), OneRedPixel(), kEnd}),
              "unreadable PNG image"},
             {"zero width", PngFromChunks({Header(0, 1), OneRedPixel(), kEnd}),
              "unreadable PNG image"},
             {"bit depth 7", PngFromChunks({{"IHDR", badDepth, std::nullopt}, OneRedPixel(), kEnd}),
              "unreadable PNG image"},
             {"damaged header checksum", badHeaderCrc, "unreadable PNG image"},
             {"data chunk before the header", PngFromChunks({OneRedPixel(), Header(1, 1), kEnd}),
              "unreadable PNG image"},
             {"text chunk before the header",
              PngFromChunks({{"tEXt", {'a', 0, 'b'}, std::nullopt}, Header(1, 1), OneRedPixel(),
                             kEnd}),
              "unreadable PNG image"},
             {"file over 16 MB", oversized, "too large: a file of 17825792 bytes"},
         }) {
        LevelImageResult result = LevelImage::Decode(c.bytes);
        EXPECT_FALSE(result.image) << c.label;
        EXPECT_EQ(result.problem.rfind(c.problemStart, 0), 0u) << c.label << ": " << result.problem;
    }
}

// The counterpart of the refused file with just an empty data chunk: here a second chunk brings
// the pixel, so an empty one in front must not end the reading.
TEST(LevelImageTest, EmptyFirstDataChunkIsAllowedAsThePngFormatSays) {
    LevelImage image = DecodeOrFail(
        PngFromChunks({Header(1, 1), {"IDAT", {}, std::nullopt}, OneRedPixel(), kEnd}));
    ASSERT_EQ(image.width, 1);
    EXPECT_EQ(image.Pixel(0, 0), kRed);
}

TEST(LevelImageTest, FileOverTheSizeLimitIsRefusedBeforeItIsRead) {
    testing_support::TempDir dir;
    std::vector<std::uint8_t> bytes = EncodePng(1, 1, {kRed});
    testing_support::WriteBytes(dir / "big.png", bytes);
    // Grows the file to 64 MiB behind a valid picture. The message gives this full size, and the
    // limit of 16777216 bytes is 16 MiB.
    std::filesystem::resize_file(dir / "big.png", 64u << 20);
    LevelImageResult result = LevelImage::Load(dir / "big.png");
    EXPECT_FALSE(result.image);
    EXPECT_EQ(result.problem, "too large: a file of 67108864 bytes, the limit is 16777216");
}

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Ancillary chunks whose data the PNG library inflates, each inflating to 64 MB of zeros from a
// file of a few dozen KB.
std::vector<std::uint8_t> InflatingTo64Mb(const std::string& prefix) {
    // The prefix holds the fields that stand uncompressed before the stream, so each chunk type
    // needs its own.
    std::vector<std::uint8_t> data(prefix.begin(), prefix.end());
    // One MiB of zeros repeated 64 times, deflated into a single stream.
    std::vector<std::uint8_t> stream =
        testing_support::DeflatedRepeats(std::vector<std::uint8_t>(kMiB, 0), 64);
    data.insert(data.end(), stream.begin(), stream.end());
    return data;
}

TEST(LevelImageTest, CompressedAncillaryChunksAreNotInflated) {
    // The NUL is added as a char, because a string built from a literal would stop at it.
    const std::string keyword = std::string("Comment") + '\0';
    struct Case {
        const char* label;
        PngChunk chunk;
        bool afterTheData;
    };
    // After the keyword and its NUL, compressed text has one byte for the method. International
    // text has a flag of 1 for compressed, the method, and two empty texts each closed by a NUL.
    // The profile has its name, a NUL and the method.
    const Case cases[] = {
        {"compressed text", {"zTXt", InflatingTo64Mb(keyword + '\0'), std::nullopt}, false},
        {"compressed international text",
         {"iTXt", InflatingTo64Mb(keyword + '\1' + '\0' + '\0' + '\0'), std::nullopt}, false},
        {"colour profile", {"iCCP", InflatingTo64Mb(std::string("icc") + '\0' + '\0'), std::nullopt},
         false},
        {"compressed text after the data", {"zTXt", InflatingTo64Mb(keyword + '\0'), std::nullopt},
         true},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> png =
            c.afterTheData ? PngFromChunks({Header(1, 1), OneRedPixel(), c.chunk, kEnd})
                           : PngFromChunks({Header(1, 1), c.chunk, OneRedPixel(), kEnd});
        // Keeps the input itself small, so that a large growth below can come from inflating
        // alone.
        ASSERT_LT(png.size(), kMiB) << c.label;
        // The work returns true just when the pixel is right, so a decoder that refuses the file
        // cannot pass by using little memory.
        std::optional<std::size_t> growth = testing_support::PeakMemoryGrowthOf([&png] {
            LevelImageResult result = LevelImage::Decode(png);
            return result.image && result.image->Pixel(0, 0) == kRed;
        });
        ASSERT_TRUE(growth) << c.label << ": the picture did not decode";
        // Inflating even one chunk in full would take 64 MiB, well over this bound.
        EXPECT_LT(*growth, 8 * kMiB) << c.label;
    }
}

TEST(LevelImageTest, TheLargestPictureIsDecodedIntoOneCopyOfItsPixels) {
    constexpr int kSide = 4096;
    // 4096 x 4096 pixels of four bytes make 67108864 bytes, or 64 MiB.
    constexpr std::size_t kPixelBytes = std::size_t{kSide} * kSide * 4;
    const std::vector<std::uint8_t> png = PngFromChunks(
        {Header(kSide, kSide),
         {"IDAT", testing_support::FilledRgbaImageData(kSide, kSide, kGreen), std::nullopt},
         kEnd});
    std::optional<std::size_t> growth = testing_support::PeakMemoryGrowthOf([&png] {
        LevelImageResult result = LevelImage::Decode(png);
        // The last column of the bottom row is the last pixel of the file, so the whole picture
        // must have been decoded.
        return result.image && result.image->Pixel(kSide - 1, 0) == kGreen;
    });
    ASSERT_TRUE(growth) << "the picture did not decode";
    // The pixels once, and a little room for the library's buffers.
    std::size_t allowance = 4 * kMiB;
#if defined(__SANITIZE_ADDRESS__)
    allowance += kPixelBytes / 8;  // the address sanitizer's shadow of the pixels
#endif
    // The bound is 68 MiB without the sanitizer and 76 with it. A second copy of the pixels would
    // need 128, so it cannot slip through.
    EXPECT_LT(*growth, kPixelBytes + allowance);
}

// Skipping the ancillary chunks must not go so far as to skip this one, because it changes the
// pixels.
TEST(LevelImageTest, TransparencyChunkStillApplies) {
    std::vector<std::uint8_t> header = RgbaHeaderData(2, 1);
    // Byte 9 of the header is the colour type.
    header[9] = 2;  // RGB, without an alpha channel
    // The leading 0 is the row's filter type, none; three bytes for each pixel follow. The
    // transparent colour further down is written with two bytes per channel, so red is 0, 255 and
    // then four zeros.
    const std::vector<std::uint8_t> row = {0, 255, 0, 0, 0, 0, 255};  // red, blue
    LevelImage image = DecodeOrFail(PngFromChunks(
        {{"IHDR", header, std::nullopt},
         {"tEXt", {'a', 0, 'b'}, std::nullopt},
         {"tRNS", {0, 255, 0, 0, 0, 0}, std::nullopt},  // red is transparent
         {"IDAT", testing_support::DeflatedRepeats(row, 1), std::nullopt},
         kEnd}));
    ASSERT_EQ(image.width, 2);
    // Red keeps its colour and gets alpha 0, while blue, which the chunk does not name, stays
    // opaque.
    EXPECT_EQ(image.Pixel(0, 0), (Rgba8{255, 0, 0, 0}));
    EXPECT_EQ(image.Pixel(1, 0), kBlue);
}

}  // namespace
}  // namespace game

// A player's picture read from a file: PNG and JPEG told apart by their bytes, and both held to
// the level pictures' bounds, a hostile header refused before anything is decoded.

#include "game/board/picture_file.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <filesystem>

#include "game/board/jpeg_image.h"
#include "tests/game/board/child_peak_memory.h"
#include "tests/game/board/png_test_file.h"
#include "tests/support/test_support.h"

namespace game {
namespace {

// Feeds PictureFile with JPEGs made by turbojpeg and PNGs built chunk by chunk, then checks the
// decoded pixels or the reason for refusal. The oversized inputs carry the data of a tiny picture
// under a header that claims huge sides, so a refusal has to come from the claimed size. Those
// decodes are also measured for peak memory growth, in units of this constant. The remaining tests
// cover the limit on file size, a missing file and the name endings.
constexpr std::size_t kMiB = 1u << 20;

// A JPEG of a width x height picture, its left half red and its right half blue.
std::vector<std::uint8_t> Jpeg(int width, int height) {
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool left = x < width / 2;
            rgb.insert(rgb.end(), {std::uint8_t(left ? 220 : 30), std::uint8_t(left ? 30 : 60),
                                   std::uint8_t(left ? 40 : 210)});
        }
    tjhandle handle = tjInitCompress();
    // Left null so that turbojpeg allocates the output itself, which is why it is released with
    // tjFree after the copy.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // The 0 after the width is the row pitch, meaning tightly packed rows; 4:4:4 sampling keeps
    // colour at full resolution, so red and blue do not bleed far across the middle.
    const int failed = tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &out, &size,
                                   TJSAMP_444, 95, 0);
    std::vector<std::uint8_t> bytes;
    // A failed compression leaves the result empty.
    if (!failed) bytes.assign(out, out + size);
    tjFree(out);
    tjDestroy(handle);
    return bytes;
}

// The same JPEG, its frame header claiming other sides.
std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> jpeg, int width, int height) {
    // Starts after the two-byte start marker and stops while i + 8 is still inside the data. FF C0
    // opens a baseline frame header and FF C2 a progressive one; two length bytes and one
    // precision byte follow, then height before width, high byte first. A side of 65000 is 0xFDE8,
    // stored as FD E8.
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = std::uint8_t(height >> 8);
            jpeg[i + 6] = std::uint8_t(height);
            jpeg[i + 7] = std::uint8_t(width >> 8);
            jpeg[i + 8] = std::uint8_t(width);
            return jpeg;
        }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

std::vector<std::uint8_t> PngClaiming(std::uint32_t width, std::uint32_t height) {
    using testing_support::PngChunk;
    return testing_support::PngFromChunks(
        {{"IHDR", testing_support::RgbaHeaderData(width, height), std::nullopt},
         {"IDAT", testing_support::FilledRgbaImageData(1, 1, {255, 0, 0, 255}), std::nullopt},
         {"IEND", {}, std::nullopt}});
}

TEST(PictureFileTest, AJpegIsDecodedTheRightWayUp) {
    const std::vector<std::uint8_t> jpeg = Jpeg(40, 30);
    ASSERT_FALSE(jpeg.empty());
    const LevelImageResult result = PictureFile::Decode(jpeg);
    ASSERT_TRUE(result.image) << result.problem;
    EXPECT_EQ(result.image->width, 40);
    EXPECT_EQ(result.image->height, 30);
    // Both samples lie well away from the colour change at column 20, and the bounds below are
    // loose because JPEG is lossy: a red of 220 need only stay above 180.
    const Rgba8 left = result.image->Pixel(5, 0);
    const Rgba8 right = result.image->Pixel(35, 29);
    EXPECT_GT(left.r, 180);
    EXPECT_LT(left.b, 90);
    EXPECT_GT(right.b, 170);
    EXPECT_EQ(right.a, 255);
}

TEST(PictureFileTest, HostileHeadersAreRefusedBeforeAnyPixelIsDecoded) {
    const std::vector<std::uint8_t> small = Jpeg(16, 16);
    struct Case {
        std::string label;
        std::vector<std::uint8_t> bytes;
        // An empty text accepts whatever reason is given, as long as there is one.
        std::string problem;
    } cases[] = {
        {"a JPEG claiming 65000 x 65000", WithClaimedSize(small, 65000, 65000),
         "too large: 65000 x 65000"},
        {"a JPEG claiming 4097 x 16", WithClaimedSize(small, 4097, 16), "too large: 4097 x 16"},
        {"a JPEG claiming 16 x 60000", WithClaimedSize(small, 16, 60000), "too large: 16 x 60000"},
        {"a PNG claiming 65000 x 65000", PngClaiming(65000, 65000), "too large: 65000 x 65000"},
        {"a PNG claiming 4097 x 1", PngClaiming(4097, 1), "too large: 4097 x 1"},
        {"neither", {'G', 'I', 'F', '8', '9', 'a'}, "not a PNG or JPEG picture"},
        {"a JPEG's first bytes only", {0xFF, 0xD8, 0xFF}, ""},
    };
    for (const Case& c : cases) {
        // The lambda judges the outcome itself and hands back a bool, so the failure message below
        // has to decode again to show the problem.
        std::optional<std::size_t> growth = testing_support::PeakMemoryGrowthOf([&c] {
            const LevelImageResult result = PictureFile::Decode(c.bytes);
            if (result.image) return false;
            return c.problem.empty() ? !result.problem.empty() : result.problem == c.problem;
        });
        ASSERT_TRUE(growth) << c.label << ": " << PictureFile::Decode(c.bytes).problem;
        // A 65000 x 65000 decode would need 16 GB.
        EXPECT_LT(*growth, 8 * kMiB) << c.label;
    }
}

TEST(PictureFileTest, AFileLargerThanTheLimitIsNotRead) {
    testing_support::TempDir folder;
    const std::filesystem::path file = folder / "huge.jpg";
    std::vector<std::uint8_t> bytes = Jpeg(8, 8);
    // One byte over the limit, with a valid JPEG at the front, so the size is what gets it
    // refused.
    bytes.resize(LevelImage::kMaxFileBytes + 1, 0);
    testing_support::WriteBytes(file, bytes);
    const LevelImageResult result = PictureFile::Load(file);
    EXPECT_FALSE(result.image);
    // rfind with position 0 tests for a prefix, leaving the reported size open.
    EXPECT_EQ(result.problem.rfind("too large: a file of ", 0), 0u) << result.problem;
    EXPECT_EQ(JpegImage::Decode(bytes).problem.rfind("too large: a file of ", 0), 0u);
    EXPECT_EQ(PictureFile::Load(folder / "missing.png").problem, "file is missing");
}

TEST(PictureFileTest, PictureNamesAreKnownByTheirEndings) {
    // Case does not matter, and the ending has to be the last one: "c.png.txt" is refused below.
    for (const char* name : {"a.png", "b.JPG", "c.jpeg", "d.Jpeg"})
        EXPECT_TRUE(PictureFile::HasPictureName(name)) << name;
    for (const char* name : {"a.gif", "b", "c.png.txt", ".jpg.bak"})
        EXPECT_FALSE(PictureFile::HasPictureName(name)) << name;
}

}  // namespace
}  // namespace game

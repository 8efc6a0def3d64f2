/*
 * Opens the shipped clip with VideoDecoder and compares whole RGBA pictures to check size,
 * opacity, movement and looping. A decoder is opened on a path, moved with AdvanceTo to a time in
 * seconds, and then read through pixels(). The last test gives it files it cannot decode.
 */
#include "app/desktop/video_decoder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_support.h"

namespace app {
namespace {

const std::string kClip = std::string(BEADS_ASSET_DIR) + "/promo/bee_line.mp4";
// The shipped clips: 4 s at 15 pictures a second.
constexpr double kClipSeconds = 4.0;

TEST(VideoDecoderTest, DecodesTheShippedClipIntoRgbaPictures) {
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(kClip));
    EXPECT_EQ(decoder.width(), 240);
    EXPECT_EQ(decoder.height(), 240);
    EXPECT_EQ(decoder.pixels().size(), 240u * 240u * 4u);
    // Every pixel opaque: the clip has no transparency.
    for (std::size_t i = 3; i < decoder.pixels().size(); i += 4)
        ASSERT_EQ(decoder.pixels()[i], 255) << "pixel " << i / 4;
}

// The picture moves on with time and comes round again one clip's length later.
TEST(VideoDecoderTest, PlaysOnAndLoops) {
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(kClip));
    decoder.AdvanceTo(1.0);
    // Kept as a copy, since the decoder moves on to other pictures below.
    const std::vector<std::uint8_t> atOne = decoder.pixels();
    EXPECT_TRUE(decoder.AdvanceTo(1.5));
    EXPECT_NE(decoder.pixels(), atOne);
    EXPECT_FALSE(decoder.AdvanceTo(1.5)) << "no new picture without time passing";
    // Time wraps at the clip's length, so 5 and 13 seconds both show second 1. The jump from 5 to
    // 13 crosses two loops in one call.
    decoder.AdvanceTo(1.0 + kClipSeconds);
    EXPECT_EQ(decoder.pixels(), atOne);
    decoder.AdvanceTo(1.0 + 3 * kClipSeconds);
    EXPECT_EQ(decoder.pixels(), atOne);
}

TEST(VideoDecoderTest, AFileThatIsNoVideoGivesNoPictures) {
    testing_support::TempDir folder;
    std::ofstream(folder / "clip.mp4") << "not a video at all";
    VideoDecoder decoder;
    // One decoder tries both paths, so a failed Open has to leave it closed and without pixels
    // each time.
    for (const std::string& path : {(folder / "clip.mp4").string(), (folder / "none.mp4").string()}) {
        EXPECT_FALSE(decoder.Open(path)) << path;
        EXPECT_FALSE(decoder.isOpen());
        EXPECT_FALSE(decoder.AdvanceTo(1.0));
        EXPECT_TRUE(decoder.pixels().empty());
    }
}

}  // namespace
}  // namespace app

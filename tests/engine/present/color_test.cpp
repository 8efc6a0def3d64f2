/*
 * Covers the conversions between float colours, bytes and hex text, then blending and distance.
 * Bytes are the common ground: text is written from rounded bytes and parsed back to the same
 * values, so comparisons go through them where floats would be inexact.
 */
#include "engine/present/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, BytesRoundToNearestAndClamp) {
    // 0.5 * 255 is 127.5 and rounds up to 128; values outside 0..1 are clamped instead of
    // wrapping.
    EXPECT_EQ(Color(0.5f, 1.2f, -0.3f, 0.999f).ToBytes(), (Color32{128, 255, 0, 255}));
    EXPECT_EQ(Color(0.501f / 255, 1.49f / 255, 0, 0).ToBytes(), (Color32{1, 1, 0, 0}));
    for (int value : {0, 1, 127, 128, 254, 255}) {
        auto byte = static_cast<std::uint8_t>(value);
        EXPECT_EQ(Color::FromBytes(byte, byte, byte, byte).ToBytes(),
                  (Color32{byte, byte, byte, byte}));
    }
}

TEST(Color, HexTextIsUpperCaseChannels) {
    EXPECT_EQ(Color(1, 0.5f, 0).ToHexRgb(), "FF8000");
    // 0.0588 * 255 is just under 15, hence 0F; alpha comes last.
    EXPECT_EQ(Color(0, 0, 0.0588f, 0.5f).ToHexRgba(), "00000F80");
}

// The leading # is optional, short forms double each digit (8 becomes 88, or 136), and missing
// alpha means opaque.
TEST(Color, ParsesHexForms) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    const Case cases[] = {
        {"#00FF00", {0, 255, 0, 255}},           {"00ff00", {0, 255, 0, 255}},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}}, {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Color> parsed = Color::ParseHex(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->ToBytes(), c.expected);
    }
    EXPECT_EQ(*Color::ParseHex("#00FF00"), Color::Green());
}

// Covers wrong digit counts, letters beyond F, a second # and a space inside.
TEST(Color, RejectsMalformedHex) {
    for (const char* text :
         {"", "#", "#12345", "#1234567", "#GG0000", "##00FF00", "00 FF00", "#123456789"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Color::ParseHex(text));
    }
}

TEST(Color, HexRoundTripsEveryByte) {
    for (int value = 0; value < 256; ++value) {
        auto byte = static_cast<std::uint8_t>(value);
        // The three channels differ for nearly every value, so swapped channels would show: 200
        // gives C83764.
        Color original = Color::FromBytes(byte, 255 - byte, byte / 2);
        EXPECT_EQ(*Color::ParseHex(original.ToHexRgb()), original);
    }
}

TEST(Color, LerpClampsItsFraction) {
    // These fractions are exact in binary, so the blends can be compared for equality.
    Color from(0, 0, 0, 0), to(1, 0.5f, 0.25f, 1);
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::Lerp(from, to, 2.0f), to);
    EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
}

TEST(Color, DistanceSquaredSumsAllFourChannels) {
    // Red and alpha each differ by 1, so alpha counts as much as a colour channel.
    EXPECT_FLOAT_EQ(Color::DistanceSquared(Color(1, 0, 0, 1), Color(0, 0, 0, 0)), 2.0f);
    EXPECT_FLOAT_EQ(Color::DistanceSquared(Color::Red(), Color::Red()), 0.0f);
}

}  // namespace
}  // namespace engine

#pragma once
// An RGBA colour with float channels (0 to 1), its 8-bit form and hex text ("RRGGBB", "#RRGGBBAA").

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Exact comparison of all four channels.
    bool operator==(const Color&) const = default;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

    // Each channel clamped to 0..1 and rounded to the nearest of 0..255.
    Color32 ToBytes() const;
    static Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                           std::uint8_t alpha = 255);
    static Color FromBytes(const Color32& bytes) {
        return FromBytes(bytes.r, bytes.g, bytes.b, bytes.a);
    }

    // Upper-case hex of the 8-bit channels, without '#': "RRGGBB" and "RRGGBBAA".
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;
    // Reads "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" hex digits (either case), with or without a
    // leading '#'; missing alpha is opaque. Anything else gives nothing.
    static std::optional<Color> ParseHex(std::string_view text);

    // Channel-wise blend, t clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);
    // Sum of the squared channel differences, for tolerant comparisons.
    static float DistanceSquared(const Color& x, const Color& y);
};

}  // namespace engine

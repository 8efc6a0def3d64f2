/*
 * Converts colours between float channels, bytes and hex text, and blends and compares them. Both
 * hex writers go through ToBytes, so they clamp and round alike.
 */
#include "engine/present/color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the result within 0 to 255, so the cast cannot wrap. Halves round up:
    // 0.5 gives 127.5 and so 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHexByte(std::string& out, std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0xF]);
}

}  // namespace

Color32 Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color Color::FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                       std::uint8_t alpha) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

std::string Color::ToHexRgb() const {
    Color32 bytes = ToBytes();
    std::string out;
    AppendHexByte(out, bytes.r);
    AppendHexByte(out, bytes.g);
    AppendHexByte(out, bytes.b);
    return out;
}

std::string Color::ToHexRgba() const {
    std::string out = ToHexRgb();
    AppendHexByte(out, ToBytes().a);
    return out;
}

std::optional<Color> Color::ParseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    std::size_t n = text.size();
    // This check also keeps the loop below within the eight entries of digits.
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    int digits[8];
    for (std::size_t i = 0; i < n; ++i)
        if ((digits[i] = HexDigit(text[i])) < 0) return std::nullopt;

    // Short forms repeat each digit: "F80" reads as "FF8800".
    bool shortForm = n <= 4;
    std::size_t channels = shortForm ? n : n / 2;
    // Text without alpha digits leaves the last byte at 255, which is opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t c = 0; c < channels; ++c)
        bytes[c] = shortForm ? static_cast<std::uint8_t>(digits[c] * 17)
                             : static_cast<std::uint8_t>(digits[2 * c] * 16 + digits[2 * c + 1]);
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // t is held to 0 to 1, so the blend does not run past either colour.
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// Alpha weighs as much as each colour channel. The root is left out, which does not change which
// of two distances is smaller; a limit to compare with must be squared too.
float Color::DistanceSquared(const Color& x, const Color& y) {
    float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da;
}

}  // namespace engine

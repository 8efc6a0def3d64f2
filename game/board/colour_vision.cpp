/*
 * Simulates colours as seen with each deficiency and measures how far apart they remain. Simulate
 * decodes the channels to linear light, applies a matrix and encodes them again. Closest runs a
 * pair through the three deficiencies and keeps the smallest difference, and FirstAlikePair holds
 * that against kAlikeBelow. Everything is computed afresh on each call.
 */
#include "game/board/colour_vision.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/board/colour_difference.h"

namespace game {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0.
constexpr Matrix kProtan{{{0.152286, 1.052583, -0.204868},
                          {0.114503, 0.786281, 0.099216},
                          {-0.003882, -0.048116, 1.051998}}};
// In all three matrices each row adds up to 1 within rounding, so white, black and greys come out
// unchanged.
constexpr Matrix kDeutan{{{0.367322, 0.860646, -0.227968},
                          {0.280085, 0.672501, 0.047413},
                          {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritan{{{1.255528, -0.076749, -0.178779},
                          {-0.078411, 0.930809, 0.147602},
                          {0.004733, 0.691367, 0.303900}}};

constexpr std::array kDeficiencies{Deficiency::Protan, Deficiency::Deutan, Deficiency::Tritan};

const Matrix& MatrixOf(Deficiency deficiency) {
    switch (deficiency) {
        case Deficiency::Protan: return kProtan;
        case Deficiency::Deutan: return kDeutan;
        case Deficiency::Tritan: return kTritan;
    }
    return kDeutan;
}

// The matrices hold for linear light, not for stored sRGB values. Channel 128 is 0.502 stored but
// about 0.216 linear; very dark channels, up to 10, take the straight segment.
double ToLinear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t ToEncoded(double linear) {
    // The matrices have negative entries and entries above 1, so results can leave the range. Pure
    // green under protan gives a red of 1.052583, which unclamped would encode to 261 and wrap to
    // 5 in a byte.
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(encoded * 255));
}

}  // namespace

Rgba8 ColourVision::Simulate(Rgba8 colour, Deficiency deficiency) {
    const std::array<double, 3> linear{ToLinear(colour.r), ToLinear(colour.g), ToLinear(colour.b)};
    const Matrix& m = MatrixOf(deficiency);
    std::array<std::uint8_t, 3> out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = ToEncoded(m[row][0] * linear[0] + m[row][1] * linear[1] +
                             m[row][2] * linear[2]);
    return {out[0], out[1], out[2], colour.a};
}

ColourVision::Confusion ColourVision::Closest(Rgba8 first, Rgba8 second) {
    // The starting difference is larger than a real one, so the first deficiency replaces it. On a
    // tie the earlier in kDeficiencies stays.
    Confusion closest{first, second, Deficiency::Protan, 1e9};
    for (Deficiency deficiency : kDeficiencies) {
        const double difference = ColourDifference::Ciede2000(Simulate(first, deficiency),
                                                              Simulate(second, deficiency));
        if (difference < closest.difference) {
            closest.deficiency = deficiency;
            closest.difference = difference;
        }
    }
    return closest;
}

std::optional<ColourVision::Confusion> ColourVision::FirstAlikePair(
    std::span<const Rgba8> colours) {
    // Compares each pair once and stops at the first below the limit, which need not be the
    // closest pair. Fewer than two colours give no result.
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            Confusion pair = Closest(colours[i], colours[j]);
            if (pair.difference < kAlikeBelow) return pair;
        }
    return std::nullopt;
}

std::string_view ColourVision::Name(Deficiency deficiency) {
    switch (deficiency) {
        case Deficiency::Protan: return "protan";
        case Deficiency::Deutan: return "deutan";
        case Deficiency::Tritan: return "tritan";
    }
    return "deutan";
}

}  // namespace game

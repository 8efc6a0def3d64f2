#pragma once
// How the palette's colours look to players with the common colour-vision deficiencies, and
// which pairs of colours become hard to tell apart for them.
//
// The simulation is the model of Machado, Oliveira and Fernandes (2009) at full severity, a 3 x 3
// matrix per deficiency applied to linear RGB; the simulated colours are then compared by
// CIEDE2000 like any other pair.

#include <optional>
#include <span>
#include <string_view>

#include "game/board/level_image.h"

namespace game {

enum class Deficiency { Protan, Deutan, Tritan };

class ColourVision {
public:
    // Simulated CIEDE2000 below this, two colours count as alike. A difference of about 1 is
    // the smallest anyone notices with the two side by side; a bead, a pin and a colour button
    // are small and often seen apart, so a pair must stand several times further apart. At 7
    // the palette's red and green (5.6 apart to deutan vision), orange and green (6.5, protan)
    // and navy and purple (4.3, protan) are caught, 23 of its 325 pairs in all, while white and
    // cream (11.0, tritan) or yellow and orange (11.0, deutan) stay: a picture of 8 colours still
    // finds a safe neighbour for the one it must give up.
    static constexpr double kAlikeBelow = 7.0;

    struct Confusion {
        Rgba8 first;
        Rgba8 second;
        Deficiency deficiency;
        double difference;
    };

    static Rgba8 Simulate(Rgba8 colour, Deficiency deficiency);
    // The smallest simulated difference of the pair over the three deficiencies, and which.
    static Confusion Closest(Rgba8 first, Rgba8 second);
    static bool Alike(Rgba8 first, Rgba8 second) {
        return Closest(first, second).difference < kAlikeBelow;
    }
    // The first pair of the colours (in their order) that is alike to some deficiency.
    static std::optional<Confusion> FirstAlikePair(std::span<const Rgba8> colours);
    // "protan", "deutan", "tritan".
    static std::string_view Name(Deficiency deficiency);
};

}  // namespace game

#pragma once
// Makes any picture a board: scaled to N x M pins (N on the longer side, the aspect kept),
// every pin the palette colour most of its cell's pixels are nearest to (CIEDE2000), single-pin
// islands taken into their surroundings, optionally the background (the region of the corner
// colour that touches the border) made one colour, the colours capped by merging the least used
// into their nearest kept neighbour, and then every pair of colours checked under simulated
// colour-blind vision: a pair that looks alike is swapped for a safe palette neighbour, or the
// picture is refused with the pair named.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/board/level_image.h"

namespace game {

enum class VisionFix { Swap, Refuse };

struct QuantiserOptions {
    // Pins on the board's longer side.
    int size = 32;
    // At most this many colours (the colour buttons).
    int colours = 8;
    // When set, the border-connected region of the corner colour becomes this colour.
    std::optional<Rgba8> background;
    VisionFix visionFix = VisionFix::Swap;
};

struct QuantisedPicture {
    std::optional<LevelImage> image;
    std::string problem;               // why there is no board
    std::vector<std::string> changes;  // the merges and swaps made, in words
};

class PictureQuantiser {
public:
    static constexpr int kMaxSide = 128;
    static constexpr int kMaxColours = 8;
    // Source pixels looked at per cell and side at most: a large photo is sampled, not read
    // whole, for every one of its pins.
    static constexpr int kSamplesPerSide = 8;

    // Columns and rows of the board for a width x height picture, the longer side `size`.
    static std::pair<int, int> BoardSize(int width, int height, int size);
    static QuantisedPicture Quantise(const LevelImage& picture, const QuantiserOptions& options);
};

}  // namespace game

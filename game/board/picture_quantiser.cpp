#include "game/board/picture_quantiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "game/board/bead_palette.h"
#include "game/board/colour_difference.h"
#include "game/board/colour_vision.h"

namespace game {

namespace {

constexpr int kEmpty = -1;  // a cell of transparent pixels

// Palette positions, one per pin, the bottom row first like every level picture.
struct Grid {
    int columns = 0;
    int rows = 0;
    std::vector<int> cells;
    int& At(int column, int row) { return cells[std::size_t(row) * columns + column]; }
    int At(int column, int row) const { return cells[std::size_t(row) * columns + column]; }
};

Rgba8 PaletteRgb(int index) {
    return BeadPalette::Colours()[std::size_t(index)].colour;
}

std::string PaletteName(int index) {
    return std::string(BeadPalette::Colours()[std::size_t(index)].name);
}

int PaletteIndexOf(const PaletteColour& colour) {
    return int(&colour - BeadPalette::Colours().data());
}

// The nearest palette colour of each distinct pixel colour, worked out once.
class NearestCache {
public:
    int Of(Rgba8 pixel) {
        const std::uint32_t key = std::uint32_t{pixel.r} << 16 | std::uint32_t{pixel.g} << 8 |
                                  pixel.b;
        auto [place, isNew] = nearest_.try_emplace(key, 0);
        if (isNew) place->second = PaletteIndexOf(BeadPalette::Nearest(pixel));
        return place->second;
    }

private:
    std::unordered_map<std::uint32_t, int> nearest_;
};

// The sample positions along one side of a cell: every source pixel of a small cell, evenly
// spread ones of a large cell, the one under the centre of a cell smaller than a pixel.
std::vector<int> SamplesAlong(int cell, int cells, int pixels, int most) {
    const double from = double(cell) * pixels / cells;
    const double to = double(cell + 1) * pixels / cells;
    const int first = int(std::ceil(from - 1e-9));
    const int last = std::min(pixels, int(std::ceil(to - 1e-9)));  // one past
    std::vector<int> samples;
    if (last <= first) {
        samples.push_back(std::min(pixels - 1, int((from + to) / 2)));
        return samples;
    }
    const int span = last - first;
    const int count = std::min(span, most);
    for (int i = 0; i < count; ++i) samples.push_back(first + int((i + 0.5) * span / count));
    return samples;
}

// Every pin takes the palette colour most of its samples are nearest to; a cell mostly of
// transparent pixels is empty. Voting keeps an edge between two colours one of them, where an
// average would make a third colour that is in neither (red beside blue, purple).
Grid VoteCells(const LevelImage& picture, int columns, int rows) {
    Grid grid{columns, rows, std::vector<int>(std::size_t(columns) * rows, kEmpty)};
    NearestCache nearest;
    const int paletteSize = int(BeadPalette::Colours().size());
    std::vector<int> votes(std::size_t(paletteSize) + 1);
    for (int row = 0; row < rows; ++row) {
        const std::vector<int> ys =
            SamplesAlong(row, rows, picture.height, PictureQuantiser::kSamplesPerSide);
        for (int column = 0; column < columns; ++column) {
            const std::vector<int> xs =
                SamplesAlong(column, columns, picture.width, PictureQuantiser::kSamplesPerSide);
            std::fill(votes.begin(), votes.end(), 0);
            for (int y : ys)
                for (int x : xs) {
                    const Rgba8 pixel = picture.Pixel(x, y);
                    ++votes[pixel.a < 128 ? std::size_t(paletteSize) : std::size_t(nearest.Of(pixel))];
                }
            // Ties go to the earlier palette colour, then to empty: the same picture always
            // gives the same board.
            const auto winner = std::max_element(votes.begin(), votes.end());
            const int index = int(winner - votes.begin());
            grid.At(column, row) = index == paletteSize ? kEmpty : index;
        }
    }
    return grid;
}

// A pin whose neighbours on the board (four inside, fewer at the edge) all share another colour
// takes that colour. Read from the grid as voted, so the result does not hang on the order.
int CleanIslands(Grid& grid) {
    const Grid voted = grid;
    int cleaned = 0;
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            std::optional<int> shared;
            int neighbours = 0;
            bool allSame = true;
            for (const auto& step : kSteps) {
                const int c = column + step[0], r = row + step[1];
                if (c < 0 || r < 0 || c >= grid.columns || r >= grid.rows) continue;
                ++neighbours;
                const int colour = voted.At(c, r);
                if (!shared) shared = colour;
                allSame = allSame && colour == *shared;
            }
            if (neighbours >= 2 && allSame && *shared != voted.At(column, row)) {
                grid.At(column, row) = *shared;
                ++cleaned;
            }
        }
    return cleaned;
}

// The colour most of the four corners have; ties go to the top left corner's.
int CornerColour(const Grid& grid) {
    const int top = grid.rows - 1, right = grid.columns - 1;
    const int corners[4] = {grid.At(0, top), grid.At(right, top), grid.At(0, 0),
                            grid.At(right, 0)};
    int best = corners[0], bestCount = 0;
    for (int corner : corners) {
        const int count = int(std::count(std::begin(corners), std::end(corners), corner));
        if (count > bestCount) {
            best = corner;
            bestCount = count;
        }
    }
    return best;
}

// The region of the corner colour that touches the border becomes the background colour.
void RemoveBackground(Grid& grid, int background) {
    const int corner = CornerColour(grid);
    std::vector<bool> seen(grid.cells.size(), false);
    std::vector<std::pair<int, int>> stack;
    const auto visit = [&](int c, int r) {
        if (c < 0 || r < 0 || c >= grid.columns || r >= grid.rows) return;
        const std::size_t at = std::size_t(r) * grid.columns + c;
        if (seen[at] || grid.cells[at] != corner) return;
        seen[at] = true;
        stack.emplace_back(c, r);
    };
    for (int c = 0; c < grid.columns; ++c) {
        visit(c, 0);
        visit(c, grid.rows - 1);
    }
    for (int r = 0; r < grid.rows; ++r) {
        visit(0, r);
        visit(grid.columns - 1, r);
    }
    while (!stack.empty()) {
        auto [c, r] = stack.back();
        stack.pop_back();
        grid.At(c, r) = background;
        visit(c + 1, r);
        visit(c - 1, r);
        visit(c, r + 1);
        visit(c, r - 1);
    }
}

std::map<int, int> CountColours(const Grid& grid) {
    std::map<int, int> counts;
    for (int cell : grid.cells) ++counts[cell];
    return counts;
}

void Replace(Grid& grid, int from, int to) {
    std::replace(grid.cells.begin(), grid.cells.end(), from, to);
}

int NearestOf(int colour, const std::vector<int>& among) {
    const LabColour lab = ColourDifference::ToLab(PaletteRgb(colour));
    int nearest = among.front();
    double best = 1e9;
    for (int other : among) {
        const double difference = ColourDifference::Ciede2000(lab, ColourDifference::ToLab(PaletteRgb(other)));
        if (difference < best) {
            best = difference;
            nearest = other;
        }
    }
    return nearest;
}

// The least used colours (ties: the later palette colour) go into their nearest kept one.
void CapColours(Grid& grid, int most, std::vector<std::string>& changes) {
    for (;;) {
        const std::map<int, int> counts = CountColours(grid);
        if (int(counts.size()) <= most) return;
        auto least = counts.begin();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it->second <= least->second) least = it;
        std::vector<int> kept;
        for (const auto& [colour, count] : counts)
            if (colour != least->first) kept.push_back(colour);
        const int into = NearestOf(least->first, kept);
        changes.push_back(PaletteName(least->first) + " merged into " + PaletteName(into));
        Replace(grid, least->first, into);
    }
}

// The colours in use, the most used first (ties: palette order).
std::vector<int> ColoursByUse(const Grid& grid) {
    const std::map<int, int> counts = CountColours(grid);
    std::vector<int> colours;
    for (const auto& entry : counts) colours.push_back(entry.first);
    std::stable_sort(colours.begin(), colours.end(),
                     [&](int a, int b) { return counts.at(a) > counts.at(b); });
    return colours;
}

std::string AlikeText(int first, int second, Deficiency deficiency) {
    return PaletteName(first) + " and " + PaletteName(second) + " look alike to " +
           std::string(ColourVision::Name(deficiency)) + " vision";
}

// The palette colour nearest to `colour` that is not in use and alike to none of the others.
std::optional<int> SafeNeighbour(int colour, const std::vector<int>& inUse) {
    const LabColour lab = ColourDifference::ToLab(PaletteRgb(colour));
    std::vector<std::pair<double, int>> candidates;
    const int paletteSize = int(BeadPalette::Colours().size());
    for (int other = 0; other < paletteSize; ++other)
        if (std::find(inUse.begin(), inUse.end(), other) == inUse.end())
            candidates.emplace_back(
                ColourDifference::Ciede2000(lab, ColourDifference::ToLab(PaletteRgb(other))),
                other);
    std::sort(candidates.begin(), candidates.end());
    for (const auto& [difference, candidate] : candidates) {
        const bool safe = std::none_of(inUse.begin(), inUse.end(), [&, &next = candidate](int kept) {
            return kept != colour && ColourVision::Alike(PaletteRgb(next), PaletteRgb(kept));
        });
        if (safe) return candidate;
    }
    return std::nullopt;
}

struct AlikePair {
    int first;
    int second;
    Deficiency deficiency;
};

// The palette colours are all told apart by their RGB, so a pair found by its colours maps
// back to their palette places.
std::optional<AlikePair> FirstAlikePair(const std::vector<int>& colours) {
    std::vector<Rgba8> rgb;
    rgb.reserve(colours.size());
    for (int colour : colours) rgb.push_back(PaletteRgb(colour));
    const std::optional<ColourVision::Confusion> pair = ColourVision::FirstAlikePair(rgb);
    if (!pair) return std::nullopt;
    return AlikePair{PaletteIndexOf(*BeadPalette::Exactly(pair->first)),
                     PaletteIndexOf(*BeadPalette::Exactly(pair->second)), pair->deficiency};
}

// Swaps the less used colour of each alike pair (else the other) for a safe neighbour; every
// swap leaves one alike pair fewer, so this ends. The problem text, or empty.
std::string SeparateAlikeColours(Grid& grid, VisionFix fix, std::vector<std::string>& changes) {
    for (;;) {
        const std::vector<int> colours = ColoursByUse(grid);
        const std::optional<AlikePair> pair = FirstAlikePair(colours);
        if (!pair) return {};
        const std::string alike = AlikeText(pair->first, pair->second, pair->deficiency);
        if (fix == VisionFix::Refuse) return alike;
        bool swapped = false;
        for (int colour : {pair->second, pair->first}) {
            if (std::optional<int> neighbour = SafeNeighbour(colour, colours)) {
                changes.push_back(PaletteName(colour) + " became " + PaletteName(*neighbour) +
                                  " (" + alike + ")");
                Replace(grid, colour, *neighbour);
                swapped = true;
                break;
            }
        }
        if (!swapped) return alike + ", and no safe colour can take the place of either";
    }
}

LevelImage ToImage(const Grid& grid) {
    LevelImage image{grid.columns, grid.rows, {}};
    image.pixels.reserve(grid.cells.size());
    for (int cell : grid.cells) image.pixels.push_back(PaletteRgb(cell));
    return image;
}

}  // namespace

std::pair<int, int> PictureQuantiser::BoardSize(int width, int height, int size) {
    if (width < 1 || height < 1 || size < 1) return {0, 0};
    const auto shorter = [size](int side, int longer) {
        return std::max(1, int(std::lround(double(side) * size / longer)));
    };
    if (width >= height) return {size, std::min(size, shorter(height, width))};
    return {std::min(size, shorter(width, height)), size};
}

QuantisedPicture PictureQuantiser::Quantise(const LevelImage& picture,
                                            const QuantiserOptions& options) {
    QuantisedPicture result;
    if (options.size < 1 || options.size > kMaxSide) {
        result.problem = "the board's size must be 1 to " + std::to_string(kMaxSide) + " pins";
        return result;
    }
    if (options.colours < 1 || options.colours > kMaxColours) {
        result.problem = "the colour count must be 1 to " + std::to_string(kMaxColours);
        return result;
    }
    if (picture.width < 1 || picture.height < 1 ||
        picture.pixels.size() != std::size_t(picture.width) * picture.height) {
        result.problem = "the picture has no pixels";
        return result;
    }
    const auto [columns, rows] = BoardSize(picture.width, picture.height, options.size);
    Grid grid = VoteCells(picture, columns, rows);
    CleanIslands(grid);
    const int background =
        PaletteIndexOf(BeadPalette::Nearest(options.background.value_or(PaletteRgb(0))));
    if (options.background) RemoveBackground(grid, background);
    // The board has no empty pins: what was transparent is background.
    Replace(grid, kEmpty, background);
    CapColours(grid, options.colours, result.changes);
    result.problem = SeparateAlikeColours(grid, options.visionFix, result.changes);
    if (result.problem.empty()) result.image = ToImage(grid);
    return result;
}

}  // namespace game

/*
 * Keeps the fixed table of bead colours and finds entries in it, either by closest look or by
 * exact RGB. Nearest compares in CIELAB against a converted copy of the table that shares its
 * indices, while Exactly compares the stored bytes. Both hand out entries of the static table
 * itself, so the results stay valid and callers need not copy them. Symbol names live in a second
 * table, indexed by the enum's value.
 */
#include "game/board/bead_palette.h"

#include <array>
#include <limits>

#include "game/board/colour_difference.h"

namespace game {

namespace {

using S = BeadSymbol;

constexpr Rgba8 Hex(unsigned rgb) {
    // Each cast keeps only the low eight bits of the shifted value. For 0xF08A24 the shifts leave
    // 0xF0, 0xF08A and 0xF08A24, which become 240, 138 and 36; alpha is always opaque.
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
}

// Light to dark within each family; the symbols go to colours that colour-blind players confuse
// most (reds with greens, blues with purples) as shapes that differ most (filled against
// outlined, round against pointed).
constexpr std::array kPalette{
    PaletteColour{"White", Hex(0xF4F4F2), S::Ring},
    PaletteColour{"Cream", Hex(0xF1E5C6), S::SquareOutline},
    PaletteColour{"Pastel Yellow", Hex(0xF6E98E), S::DiamondOutline},
    PaletteColour{"Yellow", Hex(0xF5CF1B), S::Diamond},
    PaletteColour{"Orange", Hex(0xF08A24), S::TriangleUp},
    PaletteColour{"Peach", Hex(0xF5B894), S::TriangleOutline},
    PaletteColour{"Red", Hex(0xD3263A), S::Dot},
    PaletteColour{"Cherry", Hex(0x8C1D2F), S::Heart},
    PaletteColour{"Pink", Hex(0xF49CBB), S::Crescent},
    PaletteColour{"Magenta", Hex(0xD43D84), S::Star},
    PaletteColour{"Lavender", Hex(0xB9A6DA), S::Hexagon},
    PaletteColour{"Purple", Hex(0x6C3F9B), S::Asterisk},
    PaletteColour{"Navy", Hex(0x213B8F), S::Square},
    PaletteColour{"Blue", Hex(0x2F70D0), S::TriangleDown},
    PaletteColour{"Sky Blue", Hex(0x8DC9F0), S::Chevron},
    PaletteColour{"Turquoise", Hex(0x2BB1AE), S::HalfDisc},
    PaletteColour{"Light Green", Hex(0x9DD46F), S::Plus},
    PaletteColour{"Green", Hex(0x2F9E4A), S::Cross},
    PaletteColour{"Dark Green", Hex(0x1F5733), S::Hash},
    PaletteColour{"Olive", Hex(0x8D8A3D), S::TwoDots},
    PaletteColour{"Tan", Hex(0xCDA67C), S::BarHorizontal},
    PaletteColour{"Light Brown", Hex(0xA86B3F), S::BarVertical},
    PaletteColour{"Brown", Hex(0x6B3F27), S::ThreeDots},
    PaletteColour{"Grey", Hex(0x9B9C9E), S::Slash},
    PaletteColour{"Dark Grey", Hex(0x54565A), S::Backslash},
    PaletteColour{"Black", Hex(0x1C1C1E), S::Arrow},
};

bool SameRgb(Rgba8 one, Rgba8 two) {
    // Alpha is left out because the table's entries are all opaque: comparing it would make a
    // translucent pixel of a palette colour miss its entry.
    return one.r == two.r && one.g == two.g && one.b == two.b;
}

// The palette in CIELAB, worked out once.
const std::array<LabColour, kPalette.size()>& PaletteLabs() {
    // A function-local static is filled on the first call, and the language makes that
    // initialization happen once even with several threads. Entry i belongs to kPalette[i];
    // Nearest relies on that to turn an index found here into a palette colour.
    static const std::array<LabColour, kPalette.size()> labs = [] {
        std::array<LabColour, kPalette.size()> out{};
        for (std::size_t i = 0; i < kPalette.size(); ++i)
            out[i] = ColourDifference::ToLab(kPalette[i].colour);
        return out;
    }();
    return labs;
}

}  // namespace

std::span<const PaletteColour> BeadPalette::Colours() {
    // The table has static storage, so the span never outlives what it points to.
    return kPalette;
}

const PaletteColour& BeadPalette::Nearest(Rgba8 colour) {
    // Only the input is converted on each call; the palette's side of the comparison is reused.
    // CIEDE2000 measures perceived difference, which plain RGB distance does not, and it is
    // defined on CIELAB values.
    const LabColour lab = ColourDifference::ToLab(colour);
    const auto& labs = PaletteLabs();
    // Starting at index 0 means that some entry is returned whatever the input; there is no "too
    // far away" result.
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < kPalette.size(); ++i) {
        const double difference = ColourDifference::Ciede2000(lab, labs[i]);
        // Strictly less, so on a tie the earlier entry keeps its place and the result depends on
        // the table's order. A colour that equals an entry has difference 0 there and gets that
        // entry back.
        if (difference < best) {
            best = difference;
            nearest = i;
        }
    }
    return kPalette[nearest];
}

const PaletteColour* BeadPalette::Exactly(Rgba8 colour) {
    // Returns the address of the entry in the table, not of a copy. F4F4F2 finds White at any
    // alpha, while F4F4F3 matches nothing and gives null, so callers must check before use.
    for (const PaletteColour& entry : kPalette)
        if (SameRgb(entry.colour, colour)) return &entry;
    return nullptr;
}

std::string_view BeadPalette::SymbolName(BeadSymbol symbol) {
    // Must stay in the order of BeadSymbol, whose values count up from 0: Dot reads "dot" at 0 and
    // Asterisk reads "asterisk" at 25. A symbol added or moved in the enum needs the same change
    // here, or names shift without a compile error.
    static constexpr std::array<std::string_view, 26> kNames{"dot",
                                                             "ring",
                                                             "square",
                                                             "square outline",
                                                             "diamond",
                                                             "diamond outline",
                                                             "triangle up",
                                                             "triangle down",
                                                             "triangle outline",
                                                             "plus",
                                                             "cross",
                                                             "star",
                                                             "heart",
                                                             "hexagon",
                                                             "horizontal bar",
                                                             "vertical bar",
                                                             "two dots",
                                                             "three dots",
                                                             "chevron",
                                                             "arrow",
                                                             "crescent",
                                                             "half disc",
                                                             "slash",
                                                             "backslash",
                                                             "hash",
                                                             "asterisk"};
    // The index is not range-checked, so the argument has to be one of the declared symbols.
    return kNames[static_cast<std::size_t>(symbol)];
}

}  // namespace game

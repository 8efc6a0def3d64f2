#pragma once
// The bead palette: the colours real fuse beads come in (our own names), each with the one
// symbol that stands for it wherever colours are told apart by shape (the colour buttons, the
// pins and beads for colour-blind players, a printed pattern). A picture made into a level is
// quantised to these colours; any other colour takes the symbol of its nearest palette colour.

#include <span>
#include <string_view>

#include "game/board/level_image.h"

namespace game {

// Simple shapes every front-end can draw (the window, a printed page); each palette colour has
// its own.
enum class BeadSymbol {
    Dot,
    Ring,
    Square,
    SquareOutline,
    Diamond,
    DiamondOutline,
    TriangleUp,
    TriangleDown,
    TriangleOutline,
    Plus,
    Cross,
    Star,
    Heart,
    Hexagon,
    BarHorizontal,
    BarVertical,
    TwoDots,
    ThreeDots,
    Chevron,
    Arrow,
    Crescent,
    HalfDisc,
    Slash,
    Backslash,
    Hash,
    Asterisk,
};

struct PaletteColour {
    std::string_view name;
    Rgba8 colour;
    BeadSymbol symbol;
};

class BeadPalette {
public:
    // Every palette colour, in the palette's fixed order.
    static std::span<const PaletteColour> Colours();
    // The palette colour that looks closest (CIEDE2000); transparency is ignored.
    static const PaletteColour& Nearest(Rgba8 colour);
    // The palette colour of exactly this colour (alpha ignored), if there is one.
    static const PaletteColour* Exactly(Rgba8 colour);
    static std::string_view SymbolName(BeadSymbol symbol);
};

}  // namespace game

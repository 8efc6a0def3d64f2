#pragma once
// The board tests name palette colours as the palette does ("Black", "Red", ...).

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/board/bead_palette.h"

namespace testing_support {

// The palette colour of that name; a test naming none fails.
inline const game::PaletteColour& NamedPaletteColour(std::string_view name) {
    for (const game::PaletteColour& entry : game::BeadPalette::Colours())
        if (entry.name == name) return entry;
    throw std::runtime_error("no palette colour " + std::string(name));
}

inline game::Rgba8 NamedColour(std::string_view name) {
    return NamedPaletteColour(name).colour;
}

}  // namespace testing_support

#pragma once
// How far apart two colours look: sRGB pixels taken to CIELAB (D50, as colour management does)
// and compared by CIEDE2000, through Little CMS.

#include "game/board/level_image.h"

namespace game {

struct LabColour {
    double L = 0;
    double a = 0;
    double b = 0;
};

class ColourDifference {
public:
    static LabColour ToLab(Rgba8 colour);
    // CIEDE2000 with the weights of 1; about 1 is the smallest difference people notice.
    static double Ciede2000(const LabColour& first, const LabColour& second);
    static double Ciede2000(Rgba8 first, Rgba8 second) {
        return Ciede2000(ToLab(first), ToLab(second));
    }
};

}  // namespace game

#include "game/board/colour_difference.h"

#include <lcms2.h>

namespace game {

namespace {

// One sRGB to Lab transform for the whole program: Little CMS transforms may be shared by
// threads once made.
cmsHTRANSFORM SrgbToLab() {
    static cmsHTRANSFORM transform = [] {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);  // D50
        cmsHTRANSFORM made = cmsCreateTransform(srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL,
                                                INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
        cmsCloseProfile(srgb);
        cmsCloseProfile(lab);
        return made;
    }();
    return transform;
}

}  // namespace

LabColour ColourDifference::ToLab(Rgba8 colour) {
    const unsigned char rgb[3] = {colour.r, colour.g, colour.b};
    cmsCIELab lab{};
    cmsDoTransform(SrgbToLab(), rgb, &lab, 1);
    return {lab.L, lab.a, lab.b};
}

double ColourDifference::Ciede2000(const LabColour& first, const LabColour& second) {
    const cmsCIELab one{first.L, first.a, first.b};
    const cmsCIELab two{second.L, second.a, second.b};
    return cmsCIE2000DeltaE(&one, &two, 1, 1, 1);
}

}  // namespace game

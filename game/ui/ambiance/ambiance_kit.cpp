/*
 * Builds the backdrop images under an object of their own and puts the controller that recolours
 * them on the site's host. BuildScreen comes first: it gives the controller references to the
 * images and a copy of the mood table, then applies mood 0. Install comes after it and only hands
 * over the flow. It finds the controller by looking on the host, so both calls need the same host.
 * The order of the mood table matters, because a level picks its mood by index.
 */
#include "game/ui/ambiance/ambiance_kit.h"

#include "engine/present/ui_image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/screen_parts.h"
#include "game/ui/ambiance/ambiance_manager.h"

namespace game {

using namespace screen;

namespace {

// Splits a 0xRRGGBB number into channels from 0 to 1: 0xfbe7d6 becomes 251, 231 and 214, each
// divided by 255. Alpha is passed separately.
engine::Color Rgb(int hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
            static_cast<float>((hex >> 8) & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f,
            alpha};
}

// The shapes' tints are see-through, so they lie softly on the background.
constexpr float kTint = 0.55f;

struct Shape {
    glm::vec2 centre;
    float diameter;
};

// Around the board, the first group high, the second low; both partly off the screen's edges.
const Shape kFirstShapes[] = {{{-470, 700}, 620}, {{500, 380}, 420}, {{-380, -520}, 300}};
// The third shape has its centre at x 420 and a radius of 320, so it spans x from 100 to 740.
const Shape kSecondShapes[] = {{{460, 860}, 360}, {{-520, 120}, 380}, {{420, -760}, 640}};

engine::UiImage& ShapeImage(ScreenParts& parts, engine::GameObject& root, const Shape& shape) {
    engine::UiImage& image = parts.Image("MoodShape", root, shape.centre,
                                         {shape.diameter, shape.diameter}, "mood_shape", kWhite);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

const std::vector<Ambiance>& AmbianceKit::Moods() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::vector<Ambiance> moods{
        {Rgb(0xfbe7d6), Rgb(0xf5c9b9), Rgb(0xffb39c, kTint), Rgb(0xffd7a1, kTint), "peach"},
        {Rgb(0xdff5eb), Rgb(0xb7e4d1), Rgb(0x8cd8b6, kTint), Rgb(0xcdeea6, kTint), "mint"},
        {Rgb(0xede4fa), Rgb(0xcdbff0), Rgb(0xb49bf0, kTint), Rgb(0xf3b5df, kTint), "lilac"},
        {Rgb(0xdeeffc), Rgb(0xb3d6f4), Rgb(0x8cc3f1, kTint), Rgb(0xb6eeee, kTint), "sky"},
        {Rgb(0xfcf6d8), Rgb(0xf2df9c), Rgb(0xf6d266, kTint), Rgb(0xffb889, kTint), "lemon"},
        {Rgb(0xfce2e9), Rgb(0xf1b7c7), Rgb(0xef8fae, kTint), Rgb(0xc8a6f4, kTint), "rose"},
    };
    return moods;
}

AmbianceManager& AmbianceKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& root = parts.scene().CreateObject(kBackdropName);
    auto& manager = site.host.AddComponent<AmbianceManager>();
    engine::UiImage& background =
        parts.Image("MoodBackground", root, {0, 0}, {kWidth, kHeight}, "mood_background", kWhite);
    background.SetRaycastTarget(false);
    manager.background = &background;
    for (const Shape& shape : kFirstShapes)
        manager.firstGradients.push_back(&ShapeImage(parts, root, shape));
    for (const Shape& shape : kSecondShapes)
        manager.secondGradients.push_back(&ShapeImage(parts, root, shape));
    // The moods go in before SetAmbiance, which refuses any index while the list is empty and
    // tints only the images already handed over.
    manager.ambiances = Moods();
    // The scene's look before the first level starts: the first mood.
    manager.SetAmbiance(0);
    return manager;
}

void AmbianceKit::Install(FeatureSite& site) {
    if (auto* manager = site.host.GetComponent<AmbianceManager>())
        manager->_flow = site.flow;
    else
        Unwired("AmbianceKit", "its manager", "BuildScreen was not run on this host");
}

}  // namespace game

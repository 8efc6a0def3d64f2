#include "game/ui/joystick/joystick_kit.h"

#include "engine/io/settings.h"
#include "engine/present/ui_image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_layout.h"
#include "game/shared/screen_parts.h"
#include "game/ui/joystick/joystick_move.h"

namespace game {

using namespace screen;

namespace {

// The area is the board's band of the screen, in canvas units.
constexpr float kAreaBottom = ScreenLayout::FromBottom(ScreenLayout::kBoardAreaBottom) * kHeight;
constexpr float kAreaTop = ScreenLayout::FromBottom(ScreenLayout::kBoardAreaTop) * kHeight;
constexpr glm::vec2 kAreaSize{kWidth, kAreaTop - kAreaBottom};
constexpr glm::vec2 kAreaCentre{kWidth / 2, (kAreaTop + kAreaBottom) / 2};
constexpr float kBaseDiameter = 240;
constexpr float kHandleDiameter = 120;
// The base rests in the area's lower left corner, clear of its edges.
constexpr glm::vec2 kBaseRest{-kAreaSize.x / 2 + 60 + kBaseDiameter / 2,
                              -kAreaSize.y / 2 + 60 + kBaseDiameter / 2};

// A dim disc for the base, the handle in the ribbons' pink, so both stand out on the board.
const engine::Color kBaseColour{0.3f, 0.22f, 0.38f, 0.35f};
const engine::Color kHandleColour{0.98f, 0.42f, 0.5f, 0.95f};

engine::UiImage& Disc(ScreenParts& parts, const char* name, engine::GameObject& parent,
                      glm::vec2 position, float diameter, engine::Color colour) {
    engine::UiImage& disc =
        parts.Image(name, parent, position, {diameter, diameter}, "circle", colour);
    // Drawn only: a press on it still reaches the board under it.
    disc.SetRaycastTarget(false);
    return disc;
}

}  // namespace

JoystickMove& JoystickKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    engine::GameObject& area =
        parts.Element(ObjectNames::JoystickArea, site.canvas, kAreaCentre, kAreaSize);
    engine::GameObject& base =
        Disc(parts, ObjectNames::JoystickBase, area, kBaseRest, kBaseDiameter, kBaseColour)
            .gameObject();
    engine::GameObject& knob =
        Disc(parts, ObjectNames::JoystickHandle, base, {0, 0}, kHandleDiameter, kHandleColour)
            .gameObject();
    area.SetActive(false);
    auto& joystick = site.host.AddComponent<JoystickMove>();
    joystick.area = &area;
    joystick.background = &base;
    joystick.handle = &knob;
    return joystick;
}

void JoystickKit::Install(FeatureSite& site) {
    auto* joystick = site.host.GetComponent<JoystickMove>();
    if (!joystick) {
        Unwired("JoystickKit", "its joystick", "BuildScreen was not run on this host");
        return;
    }
    if (engine::GameObject* area = joystick->area.Get())
        area->SetActive(site.scene.settings().GetBool(kShowSetting, false));
}

}  // namespace game

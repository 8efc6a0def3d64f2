/*
 * Puts the symbols toggle on the screen and wires its controller in two steps. BuildScreen adds a
 * ColourSymbols component to the host and hands it the new round button. Install, run later on the
 * same host, finds that component and gives it the flow and the stored setting.
 */
#include "game/ui/symbols/symbols_kit.h"

#include "engine/io/settings.h"
#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_layout.h"
#include "game/shared/screen_parts.h"
#include "game/ui/symbols/colour_symbols.h"

namespace game {

namespace {

using namespace screen;

// One step above the sound control at the row's right end.
constexpr float kRowY = kHeight * (1 - ScreenLayout::kBottomRowCentre);
constexpr glm::vec2 kToggleCentre{kWidth - 100, kRowY + 150};
constexpr float kToggleSize = 124;

}  // namespace

ColourSymbols& SymbolsKit::BuildScreen(ScreenSite& site) {
    auto& symbols = site.host.AddComponent<ColourSymbols>();
    engine::UiButton& toggle = site.parts.RoundButton(ObjectNames::SymbolsControl, site.canvas, kToggleCentre,
                                                      kToggleSize, symbols.symbolsOffImage.c_str(), kWhite);
    symbols.btnSymbols = &toggle;
    return symbols;
}

ColourSymbols& SymbolsKit::Install(FeatureSite& site) {
    auto* symbols = site.host.GetComponent<ColourSymbols>();
    // A host without the component gets one here, so the returned reference stays valid, but its
    // btnSymbols has not been set by BuildScreen.
    if (!symbols) {
        Unwired("SymbolsKit", "its toggle", "BuildScreen was not run on this host");
        symbols = &site.host.AddComponent<ColourSymbols>();
    }
    symbols->_flow = site.flow;
    // With nothing stored under the key, the symbols start as not forced on.
    symbols->forcedOn = site.scene.settings().GetBool(ColourSymbols::kOnSettingKey, false);
    return *symbols;
}

}  // namespace game

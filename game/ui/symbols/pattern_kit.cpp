#include "game/ui/symbols/pattern_kit.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"
#include "game/ui/symbols/colour_symbols.h"
#include "game/ui/symbols/pattern_export.h"

namespace game {

namespace {

using namespace screen;

// On the card: right of NEXT and below it, clear of NEXT and of the colour offer's pair of
// controls in its place; the line between the fill's percentage and NEXT.
constexpr glm::vec2 kControlCentre{335, -466};
constexpr float kControlSize = 100;
constexpr glm::vec2 kLineCentre{0, -205};

}  // namespace

PatternExport& PatternKit::BuildScreen(ScreenSite& site) {
    auto& pattern = site.host.AddComponent<PatternExport>();
    pattern.btnPattern = &site.parts.RoundButton(ObjectNames::PatternControl, site.canvas, kControlCentre,
                                                 kControlSize, "icon_pattern", kWhite);
    engine::UiText& line = site.parts.Label("txtPatternSaved", site.canvas, kLineCentre, "", 26, 840);
    line.SetColor(kQuiet);
    pattern.txtPatternSaved = &line;
    return pattern;
}

PatternExport& PatternKit::Install(FeatureSite& site) {
    auto* pattern = site.host.GetComponent<PatternExport>();
    if (!pattern) {
        Unwired("PatternKit", "its control", "BuildScreen was not run on this host");
        pattern = &site.host.AddComponent<PatternExport>();
    }
    pattern->_flow = site.flow;
    pattern->_symbols = site.scene.FindObjectOfType<ColourSymbols>();
    return *pattern;
}

}  // namespace game

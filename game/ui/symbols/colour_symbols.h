#pragma once
// The colour-blind symbols setting: when on, the colour buttons, the pins still to fill and the
// beads show each colour's symbol (the front-ends draw them; this says which and whether). On
// from the stored "symbols" key, or for the session from the setting "symbols.on" (the command
// line's --symbols); the toggle in the start screen's settings row flips it and stores it.
// The symbol table is made once from the whole level catalogue, so a colour shows the same
// symbol in every level and no level shows one symbol for two of its colours.

#include <optional>
#include <string>

#include "engine/present/color.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/board/bead_symbols.h"
#include "game/flow/level_flow.h"
#include "game/flow/sink.h"

namespace engine {
class UiButton;
}

namespace game {

class ColourSymbols : public engine::Component {
public:
    static constexpr const char* kOnSettingKey = "symbols.on";

    engine::ComponentRef<engine::UiButton> btnSymbols;
    std::string symbolsOnImage = "icon_symbols_on";
    std::string symbolsOffImage = "icon_symbols_off";
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;
    // On for this session whatever is stored (the command line's --symbols).
    bool forcedOn = false;

    engine::ObservableValue<bool> symbolsShown{false};
    Sink<bool> symbolsOn() { return Sink<bool>(symbolsShown); }

    void OnStart() override;

    void ChangeSymbolsState();
    // The palette colour (and so the symbol) a colour of the catalogue is shown with.
    const PaletteColour& PaletteColourOf(const engine::Color& colour);
    static Rgba8 ToRgba8(const engine::Color& colour);
    // The table of the whole catalogue, made at its first use.
    const BeadSymbols& table();

private:
    void ShowIcon(bool on);

    std::optional<BeadSymbols> table_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

/*
 * Holds the on/off state of the symbols as an observable that drives the toggle's icon, and maps
 * colours to palette entries through a table built on first use. Building the table and looking a
 * colour up both go through ToRgba8, so the same colour gives the same key in each.
 */
#include "game/ui/symbols/colour_symbols.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"
#include "game/shared/stored_keys.h"

namespace game {

void ColourSymbols::OnStart() {
    symbolsShown.SetValue(forcedOn || StoredKeys::kSymbols.Read(scene().prefs()) == 1);
    BindClick(btnSymbols, *this, &ColourSymbols::ChangeSymbolsState);
    subscriptions_.Add(symbolsShown.Subscribe([this](const bool& on) { ShowIcon(on); }));
}

void ColourSymbols::ChangeSymbolsState() {
    const bool on = !symbolsShown.Value();
    // The new state is the opposite of what is shown, not of what is stored: when forced on, the
    // first tap stores 0.
    StoredKeys::kSymbols.Write(scene().prefs(), on ? 1 : 0);
    scene().prefs().Save();
    symbolsShown.SetValue(on);
}

void ColourSymbols::ShowIcon(bool on) {
    if (engine::UiButton* button = btnSymbols.Get())
        if (auto* icon = button->gameObject().GetComponent<engine::UiImage>())
            icon->SetSprite(on ? symbolsOnImage : symbolsOffImage);
}

Rgba8 ColourSymbols::ToRgba8(const engine::Color& colour) {
    const engine::Color32 bytes = colour.ToBytes();
    // Opacity is dropped, so colours differing only in alpha share one entry.
    return {bytes.r, bytes.g, bytes.b, 255};
}

const BeadSymbols& ColourSymbols::table() {
    if (table_) return *table_;
    std::vector<std::vector<Rgba8>> levels;
    LevelFlow* flow = _flow.Get();
    if (!flow) Unwired("ColourSymbols", "_flow", "colours take their own palette symbols");
    for (int position = 0; flow && position < flow->levelCount(); ++position) {
        std::vector<Rgba8> colours;
        for (const engine::Color& colour : flow->LevelColours(position).value_or(std::vector<engine::Color>{}))
            colours.push_back(ToRgba8(colour));
        // A level without colours still adds an empty list, which keeps list positions equal to
        // level positions.
        levels.push_back(std::move(colours));
    }
    // Kept from here on, even when built without a flow, so _flow has to be wired before the first
    // call.
    table_.emplace(levels);
    return *table_;
}

const PaletteColour& ColourSymbols::PaletteColourOf(const engine::Color& colour) {
    return table().PaletteColourOf(ToRgba8(colour));
}

}  // namespace game

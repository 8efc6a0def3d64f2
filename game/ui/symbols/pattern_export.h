#pragma once
// The level-complete panel's pattern control: writes the bead pattern of the level just passed
// (the board as the level designs it) into the data folder's patterns/ as a PDF to print at 1:1
// and a PNG, each pin with the symbol its colour shows in play, and says on the panel where.

#include <string>

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class ColourSymbols;

class PatternExport : public engine::Component {
public:
    static constexpr const char* kFolder = "patterns";
    static constexpr const char* kSavedLine = "Pattern saved: ";

    engine::ComponentRef<engine::UiButton> btnPattern;
    engine::ComponentRef<engine::UiText> txtPatternSaved;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;
    engine::ComponentRef<ColourSymbols> _symbols;

    void OnStart() override;

    void SavePattern();
    // The PDF last written, relative to the data folder; empty before one is.
    const std::string& lastSaved() const { return lastSaved_; }

private:
    void Say(const std::string& text);

    std::string lastSaved_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

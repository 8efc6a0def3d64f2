/*
 * Finds scene objects from the names of UiManager's fields. A table pairs each name with a small
 * function that reads that field from whichever UiManager it is given, so the table holds no
 * objects and each lookup sees the field's current value. Object is the lookup that Label builds
 * on, and Buttons is derived from the table's names. Panels and Labels are separate handwritten
 * lists, so a new panel or label needs an entry there as well as in the table.
 */
#include "app/headless/ui_fields.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/ui/ui_manager.h"

namespace app {

namespace {

using Getter = std::function<engine::GameObject*(const game::UiManager&)>;

// Turns a pointer to a member into a getter. The closure captures only that pointer, not a
// UiManager, so one getter serves any instance.
template <typename Ref>
Getter Field(Ref game::UiManager::*field) {
    return [field](const game::UiManager& ui) -> engine::GameObject* {
        // The choice is made at compile time because the two kinds of reference yield different
        // types: an ObjectRef gives the object itself, the others give a component whose owning
        // object is wanted.
        if constexpr (std::is_same_v<Ref, engine::ObjectRef>) {
            return (ui.*field).Get();
        } else {
            auto* component = (ui.*field).Get();
            // An unset component must be caught here, before its owner is asked for.
            return component ? &component->gameObject() : nullptr;
        }
    };
}

// The key and the member come from the same token, so they cannot drift apart, and a misspelt
// field fails to compile.
#define BEADS_UI_FIELD(name) \
    { #name, Field(&game::UiManager::name) }

// Built on the first call and shared afterwards. The map sorts by character code, so capitals come
// first: "GameoverPanel" precedes "btnAddHealth".
const std::map<std::string, Getter>& Table() {
    static const std::map<std::string, Getter> table{
        BEADS_UI_FIELD(startPanel),
        BEADS_UI_FIELD(imgUtu),
        BEADS_UI_FIELD(LevelCompletePanel),
        BEADS_UI_FIELD(fortunePanel),
        BEADS_UI_FIELD(stageComplatePanel),
        BEADS_UI_FIELD(stageFailPanel),
        BEADS_UI_FIELD(GameoverPanel),
        BEADS_UI_FIELD(secondChancePanel),
        BEADS_UI_FIELD(errorObject),
        BEADS_UI_FIELD(storeGameObject),
        BEADS_UI_FIELD(rateUsPanel),
        BEADS_UI_FIELD(mainButtonsPanel),
        BEADS_UI_FIELD(specialOfferPanel),
        BEADS_UI_FIELD(noNetworkPanel),
        BEADS_UI_FIELD(btnNextLevel),
        BEADS_UI_FIELD(ProgressSlider),
        BEADS_UI_FIELD(LevelMatchCompleteText),
        BEADS_UI_FIELD(LevelMatchGameover),
        BEADS_UI_FIELD(levelText),
        BEADS_UI_FIELD(progressionPercentageText),
        BEADS_UI_FIELD(txtStar),
        BEADS_UI_FIELD(txtHealth),
        BEADS_UI_FIELD(txtTicket),
        BEADS_UI_FIELD(txtIronHint),
        BEADS_UI_FIELD(progressionFillImage),
        BEADS_UI_FIELD(btnSound),
        BEADS_UI_FIELD(btnHaptic),
        BEADS_UI_FIELD(btnFortune),
        BEADS_UI_FIELD(btnGetNow),
        BEADS_UI_FIELD(btnHome),
        BEADS_UI_FIELD(btnRateUs),
        BEADS_UI_FIELD(btnRateNo),
        BEADS_UI_FIELD(btnRateYes),
        BEADS_UI_FIELD(btnClaimColor),
        BEADS_UI_FIELD(btnLoseColor),
        BEADS_UI_FIELD(btnBack),
        BEADS_UI_FIELD(btnSkip),
        BEADS_UI_FIELD(btnStore),
        BEADS_UI_FIELD(btnCloseStore),
        BEADS_UI_FIELD(btnAddHealth),
    };
    return table;
}

}  // namespace

// Null can mean an unknown name or a known field with nothing in it; IsField tells the two apart.
engine::GameObject* UiFields::Object(const game::UiManager& ui, const std::string& field) {
    auto it = Table().find(field);
    return it == Table().end() ? nullptr : it->second(ui);
}

bool UiFields::IsField(const std::string& field) {
    return Table().count(field) > 0;
}

// Plain strings, which the compiler does not check against the table: a name without a table entry
// would simply find no object. "txtIronHint" is in both this list and Labels, as it is shown and
// hidden like a panel but also carries text.
const std::vector<std::string>& UiFields::Panels() {
    static const std::vector<std::string> panels{
        "startPanel",         "imgUtu",          "LevelCompletePanel", "fortunePanel",
        "stageComplatePanel", "stageFailPanel",  "GameoverPanel",      "secondChancePanel",
        "errorObject",        "storeGameObject", "rateUsPanel",        "mainButtonsPanel",
        "specialOfferPanel",  "noNetworkPanel",  "txtIronHint"};
    return panels;
}

const std::vector<std::string>& UiFields::Labels() {
    static const std::vector<std::string> labels{"LevelMatchCompleteText",
                                                 "LevelMatchGameover",
                                                 "levelText",
                                                 "progressionPercentageText",
                                                 "txtStar",
                                                 "txtHealth",
                                                 "txtTicket",
                                                 "txtIronHint"};
    return labels;
}

// Follows the table, so a new "btn" entry appears here with no other change. The names come out
// sorted, from "btnAddHealth" to "btnStore", and the list is built anew on each call. Searching
// backwards from position 0 can match only at the start, which makes it a prefix test.
std::vector<std::string> UiFields::Buttons() {
    std::vector<std::string> buttons;
    for (const auto& [name, getter] : Table())
        if (name.rfind("btn", 0) == 0) buttons.push_back(name);
    return buttons;
}

// Also null when the object exists but has no UiText of its own, as a panel may not.
engine::UiText* UiFields::Label(const game::UiManager& ui, const std::string& field) {
    engine::GameObject* object = Object(ui, field);
    return object ? object->GetComponent<engine::UiText>() : nullptr;
}

}  // namespace app

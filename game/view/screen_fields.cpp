#include "game/view/screen_fields.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

using Getter = std::function<engine::GameObject*(const UiManager&)>;

template <typename Ref>
Getter Field(Ref UiManager::*field) {
    return [field](const UiManager& ui) -> engine::GameObject* {
        if constexpr (std::is_same_v<Ref, engine::ObjectRef>) {
            return (ui.*field).Get();
        } else {
            auto* component = (ui.*field).Get();
            return component ? &component->gameObject() : nullptr;
        }
    };
}

#define BEADS_UI_FIELD(name) \
    { #name, Field(&UiManager::name) }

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

ScreenFields ScreenFields::Of(engine::Scene& scene) {
    return ScreenFields(scene.FindObjectOfType<UiManager>());
}

engine::GameObject* ScreenFields::Object(const std::string& field) const {
    if (!ui_) return nullptr;
    auto it = Table().find(field);
    return it == Table().end() ? nullptr : it->second(*ui_);
}

engine::UiSlider* ScreenFields::progressSlider() const {
    return ui_ ? ui_->ProgressSlider.Get() : nullptr;
}

std::vector<engine::GameObject*> ScreenFields::BottomRow() const {
    std::vector<engine::GameObject*> row;
    if (!ui_) return row;
    if (engine::GameObject* panel = ui_->mainButtonsPanel.Get()) row.push_back(panel);
    for (engine::UiButton* button : {ui_->btnStore.Get(), ui_->btnRateUs.Get()})
        if (button) row.push_back(&button->gameObject());
    return row;
}

bool ScreenFields::IsField(const std::string& field) {
    return Table().count(field) > 0;
}

const std::vector<std::string>& ScreenFields::Panels() {
    static const std::vector<std::string> panels{
        "startPanel",         "imgUtu",          "LevelCompletePanel", "fortunePanel",
        "stageComplatePanel", "stageFailPanel",  "GameoverPanel",      "secondChancePanel",
        "errorObject",        "storeGameObject", "rateUsPanel",        "mainButtonsPanel",
        "specialOfferPanel",  "noNetworkPanel",  "txtIronHint"};
    return panels;
}

const std::vector<std::string>& ScreenFields::Labels() {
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

std::vector<std::string> ScreenFields::Buttons() {
    std::vector<std::string> buttons;
    for (const auto& [name, getter] : Table())
        if (name.rfind("btn", 0) == 0) buttons.push_back(name);
    return buttons;
}

engine::UiText* ScreenFields::Label(const std::string& field) const {
    engine::GameObject* object = Object(field);
    return object ? object->GetComponent<engine::UiText>() : nullptr;
}

}  // namespace game

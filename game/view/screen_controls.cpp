/*
 * Answers each question about panels and controls from the live scene and caches nothing, so
 * answers follow changes at once. Panels are reached through the UiManager's references, controls
 * by their object names. Built and Showing rest on PanelObject; PointOf and OnTop rest on Find,
 * and OnTop also asks ControlAt what lies at the point.
 */
#include "game/view/screen_controls.h"

#include "engine/present/event_system.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/scene/scene.h"
#include "game/scene/game_scene.h"
#include "game/shared/object_names.h"
#include "game/ui/ui_manager.h"

namespace game {

// Every Control has a case and there is no default, so a compiler can warn about a new one left
// out. The return after the switch serves only values outside the enum.
const char* ScreenControls::NameOf(Control control) {
    switch (control) {
        case Control::Start:
            return ObjectNames::StartControl;
        case Control::NextStage:
            return ObjectNames::NextStageControl;
        case Control::NextLevel:
            return ObjectNames::NextLevelControl;
        case Control::LoseColour:
            return ObjectNames::LoseColourControl;
        case Control::Continue:
            return ObjectNames::ContinueControl;
        case Control::RateNo:
            return ObjectNames::RateNoControl;
        case Control::CloseFortune:
            return ObjectNames::CloseFortuneControl;
        case Control::CloseStore:
            return ObjectNames::CloseStoreControl;
        case Control::CloseOffer:
            return ObjectNames::CloseOfferControl;
        case Control::CloseLevels:
            return ObjectNames::CloseLevelsControl;
        case Control::CloseMrec:
            return ObjectNames::MrecCloseControl;
    }
    return "";
}

// Null means either that there is no UiManager or that the panel's reference is empty; callers
// cannot tell the two apart.
engine::GameObject* ScreenControls::PanelObject(Panel panel) const {
    const UiManager* ui = game_.uiManager();
    if (!ui) return nullptr;
    switch (panel) {
        case Panel::LevelComplete:
            return ui->LevelCompletePanel.Get();
        case Panel::StageComplete:
            return ui->stageComplatePanel.Get();
        case Panel::SecondChance:
            return ui->secondChancePanel.Get();
        case Panel::RateUs:
            return ui->rateUsPanel.Get();
        case Panel::Fortune:
            return ui->fortunePanel.Get();
        case Panel::Store:
            return ui->storeGameObject.Get();
        case Panel::SpecialOffer:
            return ui->specialOfferPanel.Get();
        case Panel::LevelList:
            return ui->levelListPanel.Get();
        case Panel::Mrec:
            return ui->mrecPanel.Get();
    }
    return nullptr;
}

bool ScreenControls::Built(Panel panel) const {
    return PanelObject(panel) != nullptr;
}

bool ScreenControls::Showing(Panel panel) const {
    engine::GameObject* object = PanelObject(panel);
    // A panel under a hidden parent does not count as showing, though Built still holds for it.
    return object && object->activeInHierarchy();
}

engine::GameObject* ScreenControls::Find(Control control) const {
    // The lookup goes by name and needs no UiManager, so an object renamed in the scene is no
    // longer found.
    return game_.scene().Find(NameOf(control));
}

std::optional<glm::vec2> ScreenControls::PointOf(Control control) const {
    engine::GameObject* object = Find(control);
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    // A null object leaves rect null too, so testing rect first keeps the second test from
    // dereferencing null.
    if (!rect || !object->activeInHierarchy()) return std::nullopt;
    return rect->screenRect().center();
}

bool ScreenControls::OnTop(Control control) const {
    engine::GameObject* object = Find(control);
    auto* button = object ? object->GetComponent<engine::UiButton>() : nullptr;
    std::optional<glm::vec2> point = PointOf(control);
    // The buttons are compared by identity, so a different button at the same point counts as
    // covering. A hidden control has no point and is never on top.
    return button && point && ControlAt(*point) == button;
}

const engine::UiButton* ScreenControls::ControlAt(glm::vec2 point) const {
    return game_.scene().GetSystem<engine::EventSystem>().ButtonAt(point);
}

}  // namespace game

#include "game/ui/levels/level_list_kit.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"
#include "game/ui/levels/level_list_scroll.h"
#include "game/ui/levels/levels_tab_ui.h"
#include "game/ui/levels/my_pictures_entry.h"

namespace game {

namespace {

using namespace screen;

constexpr glm::vec2 kListCardCentre{0, -20};
constexpr glm::vec2 kListCardSize{980, 1640};
// The grid's window on the card, and the first button's place in it.
constexpr glm::vec2 kViewportCentre{0, -50};
constexpr glm::vec2 kViewportSize{900, 1430};
constexpr float kButtonSize = 200;
const engine::Color kLockedTint{0.8f, 0.78f, 0.86f, 1};

// One button of the grid, hidden: the list copies it once per level. Its images in order: its
// face, the level's picture, the lock mark, the completion mark.
engine::GameObject& LevelButtonTemplate(ScreenParts& parts, engine::GameObject& viewport) {
    const float firstX = -LevelsTabUI::kGridStep * (LevelsTabUI::kColumns - 1) / 2;
    const float firstY = kViewportSize.y / 2 - LevelsTabUI::kGridStep / 2;
    engine::UiButton& button = parts.Button("LevelButton", viewport, {firstX, firstY},
                                            {kButtonSize, kButtonSize}, "", 40);
    engine::GameObject& item = button.gameObject();
    item.GetComponent<engine::UiImage>()->SetColor(kTrack);
    parts.Image(LevelsTabUI::kPictureName, item, {0, 8}, {168, 168}, "level_picture",
                kLockedTint);
    parts.Image(LevelsTabUI::kLockName, item, {62, 62}, {76, 76}, "icon_lock", kWhite);
    parts.Image(LevelsTabUI::kDoneName, item, {62, -62}, {70, 70}, "icon_check", kGo)
        .gameObject()
        .SetActive(false);
    item.SetActive(false);
    return item;
}

// "My pictures": a tab under the card's lower edge, below the grid's window.
void BuildMyPictures(ScreenParts& parts, engine::GameObject& card, engine::GameObject& host,
                     LevelListScroll& scroll) {
    auto& entry = host.AddComponent<MyPicturesEntry>();
    entry.btnMyPictures = &parts.Button(ObjectNames::MyPicturesControl, card, {0, -800},
                                        {560, 76}, MyPicturesEntry::kLabel, 34);
    entry.btnMyPictures->gameObject().GetComponent<engine::UiImage>()->SetColor(kRibbon);
    entry.scroll = &scroll;
}

}  // namespace

LevelsTabUI& LevelListKit::BuildScreen(ScreenSite& site) {
    ScreenParts& parts = site.parts;
    auto& list = site.host.AddComponent<LevelsTabUI>();
    list.btnLevels = &parts.Button(ObjectNames::LevelsControl, site.canvas, {230, 110},
                                   {340, 124}, "LEVELS", 52);
    list.btnLevels->gameObject().GetComponent<engine::UiImage>()->SetColor(kAction);

    engine::GameObject& panel = parts.CoveringPanel("LevelListPanel", site.canvas);
    engine::GameObject& card = parts.Card(panel, "LEVELS", kListCardCentre, kListCardSize);
    list.btnCloseLevels =
        &parts.CloseButton(ObjectNames::CloseLevelsControl, card, kListCardSize);
    engine::GameObject& viewport =
        parts.Element("LevelsViewport", card, kViewportCentre, kViewportSize);
    list.levelButtonPrefab = &LevelButtonTemplate(parts, viewport);
    engine::GameObject& content = parts.Element("levelsListRoot", viewport, {0, 0}, kViewportSize);
    list.levelsListRoot = &content;
    auto& scroll = viewport.AddComponent<LevelListScroll>();
    scroll.viewport = &viewport;
    scroll.content = &content;
    list.scroll = &scroll;
    list.levelListPanel = &panel;
    BuildMyPictures(parts, card, site.host, scroll);
    return list;
}

void LevelListKit::Install(FeatureSite& site) {
    if (auto* list = site.host.GetComponent<LevelsTabUI>())
        list->_flow = site.flow;
    else
        Unwired("LevelListKit", "its list", "BuildScreen was not run on this host");
    if (auto* pictures = site.host.GetComponent<MyPicturesEntry>()) pictures->_flow = site.flow;
}

}  // namespace game

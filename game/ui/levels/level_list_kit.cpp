/*
 * Builds the level list's screen and then wires its controllers to the flow, two steps that must
 * run in that order on the same host. BuildScreen creates the panel, viewport, button template,
 * content and picture tabs and stores references to them in the controllers. Install finds the
 * host's controllers again and hands them the flow; the picture chooser also gets its search
 * folders and import limits there.
 */
#include "game/ui/levels/level_list_kit.h"

#include <algorithm>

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
#include "game/ui/levels/picture_chooser.h"
#include "engine/io/data_folder.h"
#include "engine/io/environment.h"
#include "engine/scene/scene.h"
#include "engine/io/settings.h"
#include "game/board/imported_levels.h"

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
    // The row is centred on the viewport: four columns 220 apart put the first centre at -220 * 3
    // / 2 = -330 and the last at 330, so 200-unit buttons reach 430 of the 450 units on either
    // side.
    const float firstX = -LevelsTabUI::kGridStep * (LevelsTabUI::kColumns - 1) / 2;
    // Half a grid step below the top edge: 1430 / 2 - 110 = 605, which leaves 10 units above a
    // 200-unit button.
    const float firstY = kViewportSize.y / 2 - LevelsTabUI::kGridStep / 2;
    engine::UiButton& button = parts.Button("LevelButton", viewport, {firstX, firstY},
                                            {kButtonSize, kButtonSize}, "", 40);
    engine::GameObject& item = button.gameObject();
    item.GetComponent<engine::UiImage>()->SetColor(kTrack);
    // LevelsTabUI finds the picture and both marks in a copy by these name constants. The tint
    // stays until a passed level's picture is set to white.
    parts.Image(LevelsTabUI::kPictureName, item, {0, 8}, {168, 168}, "level_picture",
                kLockedTint);
    parts.Image(LevelsTabUI::kLockName, item, {62, 62}, {76, 76}, "icon_lock", kWhite);
    // The template starts as locked and not passed, so BuildButton has to hide the lock or show
    // this mark where the lists say otherwise.
    parts.Image(LevelsTabUI::kDoneName, item, {62, -62}, {70, 70}, "icon_check", kGo)
        .gameObject()
        .SetActive(false);
    item.SetActive(false);
    return item;
}

// "My pictures" and "Add picture": tabs under the card's lower edge, below the grid's window.
MyPicturesEntry& BuildMyPictures(ScreenParts& parts, engine::GameObject& card,
                                 engine::GameObject& host, LevelListScroll& scroll) {
    // The controller sits on the host, not on the tab, because Install looks it up there.
    auto& entry = host.AddComponent<MyPicturesEntry>();
    entry.btnMyPictures = &parts.Button(ObjectNames::MyPicturesControl, card, {-160, -800},
                                        {560, 76}, MyPicturesEntry::kLabel, 34);
    entry.btnMyPictures->gameObject().GetComponent<engine::UiImage>()->SetColor(kRibbon);
    entry.scroll = &scroll;
    return entry;
}

// The ADD PICTURE tab and its panel over the list: a control per picture file found.
void BuildPictureChooser(ScreenParts& parts, engine::GameObject& card,
                         engine::GameObject& canvas, engine::GameObject& host,
                         MyPicturesEntry& entry) {
    constexpr glm::vec2 kCardSize{900, 1180};
    auto& chooser = host.AddComponent<PictureChooser>();
    chooser.entry = &entry;
    chooser.btnAddPicture = &parts.Button(ObjectNames::AddPictureControl, card, {290, -800},
                                          {300, 76}, "ADD PICTURE", 34);
    chooser.btnAddPicture->gameObject().GetComponent<engine::UiImage>()->SetColor(kAction);
    engine::GameObject& panel = parts.CoveringPanel("PicturePanel", canvas);
    engine::GameObject& pictures = parts.Card(panel, "MY PICTURES", {0, 0}, kCardSize);
    chooser.btnClosePictures =
        &parts.CloseButton(ObjectNames::ClosePicturesControl, pictures, kCardSize);
    chooser.txtPictures =
        &parts.Label(ObjectNames::PicturesMessage, pictures, {0, 420}, "", 36, 820);
    chooser.txtPictures->SetColor(kInk);
    for (int slot = 0; slot < PictureChooser::kShown; ++slot) {
        // Rows are 140 apart and 112 high, leaving 28 between them: slot 0 is centred at 290, slot
        // 1 at 150. PictureFileControls needs a name for each of the kShown slots.
        engine::UiButton& button =
            parts.Button(ObjectNames::PictureFileControls[slot], pictures,
                         {0, 290 - slot * 140.0f}, {760, 112}, "", 38);
        button.gameObject().GetComponent<engine::UiImage>()->SetColor(kGo);
        // Hidden until PictureChooser::ShowFiles has a file for the slot. The order of adding
        // makes a button's place in fileButtons its slot number.
        button.gameObject().SetActive(false);
        chooser.fileButtons.emplace_back(&button);
    }
    chooser.picturePanel = &panel;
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
    // The template hangs under the viewport beside the content, not inside it: Clip sets the
    // visibility of the content's children and could show the template too.
    list.levelButtonPrefab = &LevelButtonTemplate(parts, viewport);
    // Same centre and size as the viewport, so a place worked out for the template means the same
    // inside the content.
    engine::GameObject& content = parts.Element("levelsListRoot", viewport, {0, 0}, kViewportSize);
    list.levelsListRoot = &content;
    auto& scroll = viewport.AddComponent<LevelListScroll>();
    scroll.viewport = &viewport;
    scroll.content = &content;
    list.scroll = &scroll;
    list.levelListPanel = &panel;
    MyPicturesEntry& pictures = BuildMyPictures(parts, card, site.host, scroll);
    BuildPictureChooser(parts, card, site.canvas, site.host, pictures);
    return list;
}

// Must run after BuildScreen and before the controllers start: LevelsTabUI::OnStart builds its
// buttons from the flow and gives up without one. A missing list is reported; missing picture
// controllers are passed over.
void LevelListKit::Install(FeatureSite& site) {
    if (auto* list = site.host.GetComponent<LevelsTabUI>())
        list->_flow = site.flow;
    else
        Unwired("LevelListKit", "its list", "BuildScreen was not run on this host");
    if (auto* pictures = site.host.GetComponent<MyPicturesEntry>()) pictures->_flow = site.flow;
    if (auto* chooser = site.host.GetComponent<PictureChooser>()) {
        chooser->_flow = site.flow;
        // The player's pictures: the data folder's import/ and ~/Pictures.
        if (const engine::DataFolder* data = site.scene.dataFolder()) {
            // Folders are added without a check that they exist; PictureChooser::ListFiles gets no
            // files from one it cannot open.
            chooser->folders.push_back(data->Path() / "import");
            chooser->levelsFolder = ImportedLevels::InDataFolder(data->Path()).folder();
        }
        if (std::optional<std::string> home = engine::ProcessEnvironment()("HOME"); home && !home->empty())
            chooser->folders.push_back(std::filesystem::path(*home) / "Pictures");
        const engine::Settings& settings = site.scene.settings();
        // The chooser's own value is the default, and a setting out of range is pulled to the
        // nearest bound, so a size of 0 becomes 1.
        chooser->options.size = std::clamp(settings.GetInt("import.size", chooser->options.size),
                                           1, PictureQuantiser::kMaxSide);
        chooser->options.colours =
            std::clamp(settings.GetInt("import.colours", chooser->options.colours), 1,
                       PictureQuantiser::kMaxColours);
    }
}

}  // namespace game

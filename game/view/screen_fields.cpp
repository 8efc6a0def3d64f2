/*
 * Resolves field names to live scene objects through one table. Fields holds a row per name with a
 * getter and kind bits, ByName indexes those rows, and Object runs the row's getter on the
 * UiManager kept in ui_. Panels and Labels pick rows by their bits, while Buttons goes by the
 * name's prefix. The tables are built on first use and shared by all instances; ui_ is the only
 * state an instance has.
 */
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
#include "game/ads/countdown/ad_countdown_dial.h"
#include "game/economy/chest/flying_chest.h"
#include "game/economy/store/store_item.h"
#include "game/economy/store/store_manager.h"
#include "game/services/promo/cross_promo_manager.h"
#include "game/shared/object_names.h"
#include "game/ui/ui_manager.h"
#include "game/ui/levels/my_pictures_entry.h"
#include "game/ui/levels/picture_chooser.h"

namespace game {

namespace {

using Getter = std::function<engine::GameObject*(const UiManager&)>;

// The object a field's reference points at: the object itself, or a component's object.
engine::GameObject* ObjectOf(const engine::ObjectRef& ref) {
    // This overload is preferred to the template below for an ObjectRef, which already yields the
    // object and so needs no gameObject() step.
    return ref.Get();
}

template <typename Ref>
engine::GameObject* ObjectOf(const Ref& ref) {
    auto* component = ref.Get();
    // An unset or dead reference becomes null here, before gameObject() could be called through
    // it.
    return component ? &component->gameObject() : nullptr;
}

template <typename Ref>
Getter FieldObject(Ref UiManager::*field) {
    // Only the pointer to member is captured, not a UiManager, so the getter can live in a static
    // table and reads the field's current value from whichever instance it is given.
    return [field](const UiManager& ui) { return ObjectOf(ui.*field); };
}

// The kits' controls and labels, read off their controllers (found whether shown or not).
template <typename Controller, typename Ref>
Getter PartOf(Ref Controller::*part) {
    return [part](const UiManager& ui) -> engine::GameObject* {
        // The ui argument serves only to reach the scene. The controller is looked up on each
        // call, so one created or replaced later is still found, and no pointer to an old one is
        // kept.
        auto* controller = ui.scene().FindObjectOfType<Controller>();
        return controller ? ObjectOf(controller->*part) : nullptr;
    };
}

// One of a controller's list of controls; none past its end.
template <typename Controller, typename Ref>
Getter EntryOf(std::vector<Ref> Controller::*list, std::size_t index) {
    // The return type must be spelled out: one return gives nullptr and the other a GameObject
    // pointer, which a lambda cannot deduce to one type.
    return [list, index](const UiManager& ui) -> engine::GameObject* {
        auto* controller = ui.scene().FindObjectOfType<Controller>();
        // The size is checked at each call, not when the table is built. With four products in the
        // store, the rows for index 4 and 5 answer null.
        if (!controller || index >= (controller->*list).size()) return nullptr;
        return ObjectOf((controller->*list)[index]);
    };
}

// What a field is shown as in a dump: a panel (shown or not), a label (its text), both, or
// neither.
enum Kind : unsigned { kOther = 0, kPanel = 1, kLabel = 2 };

// One row of the table. The name is the key callers pass in, so it should be unique: ByName keeps
// only the first row of a repeated name.
struct Field {
    std::string name;
    // Takes the UiManager even when the object belongs to another controller, because the scene is
    // reached through it.
    Getter object;
    // A mask of Kind bits, so one field can be both: kPanel | kLabel is 3.
    unsigned kinds;
};

// The macro makes the key from the member's own name, which a template could not do. A misspelt
// member fails to compile, and renaming a member in UiManager also changes the name that callers
// must use.
#define BEADS_UI_FIELD(name, kinds) \
    Field { #name, FieldObject(&UiManager::name), kinds }

// Every field in the controller's order.
const std::vector<Field>& Fields() {
    // Built once and not changed afterwards, which ByName relies on, as it keeps pointers to these
    // elements. The order of rows is the order Panels and Labels return, and a new field needs
    // only a row here.
    static const std::vector<Field> fields{
        BEADS_UI_FIELD(startPanel, kPanel),
        BEADS_UI_FIELD(imgUtu, kPanel),
        BEADS_UI_FIELD(LevelCompletePanel, kPanel),
        BEADS_UI_FIELD(fortunePanel, kPanel),
        BEADS_UI_FIELD(stageComplatePanel, kPanel),
        BEADS_UI_FIELD(stageFailPanel, kPanel),
        BEADS_UI_FIELD(GameoverPanel, kPanel),
        BEADS_UI_FIELD(secondChancePanel, kPanel),
        BEADS_UI_FIELD(errorObject, kPanel),
        BEADS_UI_FIELD(storeGameObject, kPanel),
        BEADS_UI_FIELD(rateUsPanel, kPanel),
        BEADS_UI_FIELD(mainButtonsPanel, kPanel),
        BEADS_UI_FIELD(specialOfferPanel, kPanel),
        BEADS_UI_FIELD(noNetworkPanel, kPanel),
        BEADS_UI_FIELD(btnNextLevel, kOther),
        BEADS_UI_FIELD(ProgressSlider, kOther),
        BEADS_UI_FIELD(LevelMatchCompleteText, kLabel),
        BEADS_UI_FIELD(LevelMatchGameover, kLabel),
        BEADS_UI_FIELD(levelText, kLabel),
        BEADS_UI_FIELD(progressionPercentageText, kLabel),
        BEADS_UI_FIELD(txtStar, kLabel),
        BEADS_UI_FIELD(txtHealth, kLabel),
        BEADS_UI_FIELD(txtTicket, kLabel),
        BEADS_UI_FIELD(txtIronHint, kPanel | kLabel),
        BEADS_UI_FIELD(progressionFillImage, kOther),
        BEADS_UI_FIELD(btnSound, kOther),
        BEADS_UI_FIELD(btnHaptic, kOther),
        BEADS_UI_FIELD(btnFortune, kOther),
        BEADS_UI_FIELD(btnGetNow, kOther),
        BEADS_UI_FIELD(btnHome, kOther),
        BEADS_UI_FIELD(btnRateUs, kOther),
        BEADS_UI_FIELD(btnRateNo, kOther),
        BEADS_UI_FIELD(btnRateYes, kOther),
        BEADS_UI_FIELD(btnClaimColor, kOther),
        BEADS_UI_FIELD(btnLoseColor, kOther),
        BEADS_UI_FIELD(btnBack, kOther),
        BEADS_UI_FIELD(btnSkip, kOther),
        BEADS_UI_FIELD(btnStore, kOther),
        BEADS_UI_FIELD(btnCloseStore, kOther),
        BEADS_UI_FIELD(btnAddHealth, kOther),
        // The bead store and the flying chest.
        Field{ObjectNames::StoreEntryControls[0], EntryOf(&StoreManager::products, 0), kOther},
        Field{ObjectNames::StoreEntryControls[1], EntryOf(&StoreManager::products, 1), kOther},
        Field{ObjectNames::StoreEntryControls[2], EntryOf(&StoreManager::products, 2), kOther},
        Field{ObjectNames::StoreEntryControls[3], EntryOf(&StoreManager::products, 3), kOther},
        Field{ObjectNames::StoreEntryControls[4], EntryOf(&StoreManager::products, 4), kOther},
        Field{ObjectNames::StoreEntryControls[5], EntryOf(&StoreManager::products, 5), kOther},
        Field{ObjectNames::AddStarControl, PartOf(&StoreManager::addStar), kOther},
        Field{ObjectNames::StoreMessage, PartOf(&StoreManager::txtMessage), kLabel},
        Field{ObjectNames::FlyingChestControl, PartOf(&FlyingChest::chest), kOther},
        BEADS_UI_FIELD(levelListPanel, kPanel),
        BEADS_UI_FIELD(btnLevels, kOther),
        BEADS_UI_FIELD(btnCloseLevels, kOther),
        BEADS_UI_FIELD(btnOfferBuy, kOther),
        BEADS_UI_FIELD(btnCloseOffer, kOther),
        BEADS_UI_FIELD(claimBtn, kOther),
        BEADS_UI_FIELD(txtClaimText, kLabel),
        BEADS_UI_FIELD(txtStarCount, kLabel),
        BEADS_UI_FIELD(aboutPanel, kPanel),
        BEADS_UI_FIELD(btnAbout, kOther),
        BEADS_UI_FIELD(btnPrivacy, kOther),
        BEADS_UI_FIELD(dailyRewardPanel, kPanel),
        BEADS_UI_FIELD(btnDailyReward, kOther),
        BEADS_UI_FIELD(btnGetOne, kOther),
        BEADS_UI_FIELD(btnGetAll, kOther),
        BEADS_UI_FIELD(btnCloseDaily, kOther),
        BEADS_UI_FIELD(btnSpinTicket, kOther),
        BEADS_UI_FIELD(btnSpinAd, kOther),
        BEADS_UI_FIELD(txtRemainingSpin, kLabel),
        BEADS_UI_FIELD(mrecPanel, kPanel),
        BEADS_UI_FIELD(mrecCloseButton, kOther),
        // The in-game ad countdown.
        Field{ObjectNames::AdCountdownPanel, PartOf(&AdCountdownDial::adCountdownPanel), kPanel},
        Field{ObjectNames::AdCountdownText, PartOf(&AdCountdownDial::txtAdCountdown), kLabel},
        // The no-network panel's retry control.
        BEADS_UI_FIELD(checkConnection, kOther),
        // The cross-promotion panel's card (a tap opens the promoted game's store page).
        Field{ObjectNames::CrossPromoControl, PartOf(&CrossPromoManager::screen), kPanel},
        // The level list's "My pictures" control (its label says what it found).
        Field{ObjectNames::MyPicturesControl, PartOf(&MyPicturesEntry::btnMyPictures), kOther},
        Field{ObjectNames::AddPictureControl, PartOf(&PictureChooser::btnAddPicture), kOther},
        Field{"picturePanel", PartOf(&PictureChooser::picturePanel), kPanel},
        Field{ObjectNames::ClosePicturesControl, PartOf(&PictureChooser::btnClosePictures), kOther},
        Field{ObjectNames::PicturesMessage, PartOf(&PictureChooser::txtPictures), kLabel},
        Field{ObjectNames::PictureFileControls[0], EntryOf(&PictureChooser::fileButtons, 0),
              kOther},
        Field{ObjectNames::PictureFileControls[1], EntryOf(&PictureChooser::fileButtons, 1),
              kOther},
        Field{ObjectNames::PictureFileControls[2], EntryOf(&PictureChooser::fileButtons, 2),
              kOther},
        Field{ObjectNames::PictureFileControls[3], EntryOf(&PictureChooser::fileButtons, 3),
              kOther},
        Field{ObjectNames::PictureFileControls[4], EntryOf(&PictureChooser::fileButtons, 4),
              kOther},
        Field{ObjectNames::PictureFileControls[5], EntryOf(&PictureChooser::fileButtons, 5),
              kOther},
        // The level-complete panel's sped-up replay control.
        BEADS_UI_FIELD(btnReplay, kOther),
    };
    return fields;
}

// The map is sorted by name, so Buttons, which walks it, returns names in that order and not in
// the table's.
const std::map<std::string, const Field*>& ByName() {
    static const std::map<std::string, const Field*> byName = [] {
        std::map<std::string, const Field*> out;
        // Fields returns a reference to the static vector, so the stored addresses stay valid;
        // pointers into a copy would dangle.
        for (const Field& field : Fields()) out.emplace(field.name, &field);
        return out;
    }();
    return byName;
}

std::vector<std::string> NamesOf(unsigned kind) {
    std::vector<std::string> names;
    for (const Field& field : Fields())
        if (field.kinds & kind) names.push_back(field.name);
    return names;
}

}  // namespace

ScreenFields ScreenFields::Of(engine::Scene& scene) {
    // A scene without a UiManager still gives a usable object, whose present() is false. The
    // pointer is not owned, so the result must not be used after the controller is gone.
    return ScreenFields(scene.FindObjectOfType<UiManager>());
}

engine::GameObject* ScreenFields::Object(const std::string& field) const {
    // Without a UiManager even the fields of other controllers answer null, since their getters
    // need it to reach the scene.
    if (!ui_) return nullptr;
    auto it = ByName().find(field);
    return it == ByName().end() ? nullptr : it->second->object(*ui_);
}

engine::UiSlider* ScreenFields::progressSlider() const {
    return ui_ ? ui_->ProgressSlider.Get() : nullptr;
}

std::vector<engine::GameObject*> ScreenFields::BottomRow() const {
    std::vector<engine::GameObject*> row;
    if (!ui_) return row;
    // Missing parts are left out and not stored as null, so callers can use each entry unchecked
    // but cannot rely on a fixed position: without the panel, the store's control comes first.
    if (engine::GameObject* panel = ui_->mainButtonsPanel.Get()) row.push_back(panel);
    for (engine::UiButton* button : {ui_->btnStore.Get(), ui_->btnRateUs.Get()})
        if (button) row.push_back(&button->gameObject());
    return row;
}

bool ScreenFields::IsField(const std::string& field) {
    // Tests the name alone, so it can be true while Object returns null for the same name.
    return ByName().count(field) > 0;
}

const std::vector<std::string>& ScreenFields::Panels() {
    // Filtered on the first call only; the reference returned stays valid for later callers.
    static const std::vector<std::string> panels = NamesOf(kPanel);
    return panels;
}

const std::vector<std::string>& ScreenFields::Labels() {
    static const std::vector<std::string> labels = NamesOf(kLabel);
    return labels;
}

std::vector<std::string> ScreenFields::Buttons() {
    std::vector<std::string> buttons;
    for (const auto& [name, field] : ByName())
        if (name.rfind("btn", 0) == 0) buttons.push_back(name);
    return buttons;
}

engine::UiText* ScreenFields::Label(const std::string& field) const {
    // The kLabel bit is not consulted: any field whose object has a UiText answers, and one
    // without gives null, as an unknown name does.
    engine::GameObject* object = Object(field);
    return object ? object->GetComponent<engine::UiText>() : nullptr;
}

}  // namespace game

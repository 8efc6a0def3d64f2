/*
 * Scrolls the level list to the row where the player's own pictures begin, or turns the control's
 * label into a hint when there are none. The count is worked out from the flow at each press.
 */
#include "game/ui/levels/my_pictures_entry.h"

#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"
#include "game/ui/levels/level_list_scroll.h"
#include "game/ui/levels/levels_tab_ui.h"

namespace game {

void MyPicturesEntry::OnStart() {
    BindClick(btnMyPictures, *this, &MyPicturesEntry::ShowMyPictures);
    if (!_flow.Get()) Unwired("MyPicturesEntry", "_flow", "the player's pictures are not found");
}

int MyPicturesEntry::pictureCount() const {
    LevelFlow* flow = _flow.Get();
    if (!flow || firstPictureLevel < 0) return 0;
    // With 23 levels and the first picture at 20 this gives 3; a first index past the end gives 0.
    return std::max(0, flow->levelCount() - firstPictureLevel);
}

void MyPicturesEntry::ShowMyPictures() {
    if (pictureCount() == 0) {
        SetLabel(kNoPicturesYet);
        return;
    }
    SetLabel(kLabel);
    // Integer division picks the row: level 22 in 4 columns is in row 5, so the offset is 5 * 220
    // = 1100 before ScrollTo clamps it.
    if (LevelListScroll* list = scroll.Get())
        list->ScrollTo(float(firstPictureLevel / LevelsTabUI::kColumns) * LevelsTabUI::kGridStep);
}

void MyPicturesEntry::SetLabel(const char* text) {
    engine::UiButton* button = btnMyPictures.Get();
    if (!button) return;
    if (auto* label = button->gameObject().GetComponentInChildren<engine::UiText>(true))
        label->SetText(text);
}

}  // namespace game

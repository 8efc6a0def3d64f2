/*
 * Builds the grid of level buttons once from the flow and the stored locked and completed lists,
 * then answers taps and level-state changes. A tap on an open level closes the list and starts it;
 * a locked one goes through an ad request whose answer edits the locked list, saves it and starts
 * the level. The two index lists in memory are the working copy, written back whole after a
 * change. A button's index is its position in buttons_, its click argument and the level number.
 */
#include "game/ui/levels/levels_tab_ui.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_list_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs_store.h"
#include "game/ads/ad_manager.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"
#include "game/shared/stored_keys.h"
#include "game/ui/levels/level_index_list.h"
#include "game/ui/levels/level_list_scroll.h"
#include "game/ui/levels/level_thumbnail.h"

namespace game {

namespace {

engine::GameObject* Child(const engine::GameObject& parent, const char* name) {
    for (engine::GameObject* child : parent.children())
        if (child->name() == name) return child;
    return nullptr;
}

void Show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

bool Holds(const std::vector<int>& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

}  // namespace

// The lists must be loaded before the buttons, because BuildButton sets the marks from them.
// Without a flow there are no buttons either, and the subscription is left out.
void LevelsTabUI::OnStart() {
    BindClick(btnLevels, *this, &LevelsTabUI::ShowList);
    BindClick(btnCloseLevels, *this, &LevelsTabUI::CloseList);
    LoadLists();
    BuildButtons();
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("LevelsTabUI", "_flow", "passes are not recorded");
        return;
    }
    subscriptions_.Add(
        flow->state().Subscribe([this](const Enums::LevelState& state) { OnLevelState(state); }));
}

void LevelsTabUI::LoadLists() {
    engine::PrefsStore& prefs = scene().prefs();
    lockedLevels = LevelIndexList::Parse(StoredKeys::kLockedLevels.Read(prefs, defaultLockedLevels),
                                         StoredKeys::kLockedLevels.name);
    completedLevels = LevelIndexList::Parse(StoredKeys::kCompletedLevels.Read(prefs),
                                            StoredKeys::kCompletedLevels.name);
}

void LevelsTabUI::BuildButtons() {
    engine::GameObject* prefab = levelButtonPrefab.Get();
    engine::GameObject* root = levelsListRoot.Get();
    LevelFlow* flow = _flow.Get();
    if (!prefab || !root || !flow) {
        Unwired("LevelsTabUI", "levelButtonPrefab, levelsListRoot or _flow",
                "the level list has no buttons");
        return;
    }
    engine::UiListBuilder builder(*prefab, *root);
    builder.SetGrid(kColumns, {kGridStep, kGridStep});
    const int count = flow->levelCount();
    builder.Build(count, [this](engine::GameObject& item, int index) { BuildButton(item, index); });
    if (LevelListScroll* list = scroll.Get()) {
        // Rounds up to whole rows: 10 levels in 4 columns give (10 + 3) / 4 = 3 rows, 660 units.
        // It must be set before ScrollTo, which clamps against it.
        list->contentHeight = float((count + kColumns - 1) / kColumns) * kGridStep;
        list->ScrollTo(0);
    }
}

void LevelsTabUI::BuildButton(engine::GameObject& item, int index) {
    item.SetName(std::to_string(index));
    // ButtonOf uses a level index as a position in this vector, so the buttons have to be built in
    // index order from 0.
    buttons_.emplace_back(&item);
    if (engine::GameObject* picture = Child(item, kPictureName)) {
        auto& thumbnail = picture->AddComponent<LevelThumbnail>();
        if (LevelFlow* flow = _flow.Get())
            if (auto image = flow->LevelPicture(index)) thumbnail.Set(std::move(*image));
        // White lifts the template's tint. A level that is unlocked but not yet passed keeps the
        // tint.
        if (IsCompleted(index))
            if (auto* look = picture->GetComponent<engine::UiImage>())
                look->SetColor({1, 1, 1, 1});
    }
    if (!IsLocked(index)) {
        if (engine::GameObject* lock = Child(item, kLockName)) lock->SetActive(false);
        engine::Log::Info("Not Locked");
    }
    if (IsCompleted(index))
        if (engine::GameObject* done = Child(item, kDoneName)) done->SetActive(true);
    BindClick(item.GetComponent<engine::UiButton>(), *this, &LevelsTabUI::OnLevelClicked, index);
}

void LevelsTabUI::OnLevelClicked(int index) {
    // A click may come from the release that ended a drag; dragged() stays set until the next
    // press, so such a click is dropped here.
    if (LevelListScroll* list = scroll.Get(); list && list->dragged()) return;
    if (IsLocked(index))
        RequestUnlock(index);
    else
        StartChosenLevel(index);
}

void LevelsTabUI::RequestUnlock(int index) {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) {
        engine::Log::Warning("No ad manager in the scene: the locked level is not offered");
        return;
    }
    // Set before ShowAd, so an answer given during that call finds it. A second request replaces
    // it: after asking for 5 and then 8, an answer for 5 is ignored.
    pendingUnlock_ = index;
    ads->ShowAd(
        Enums::AdType::rewardedVideo,
        [self = engine::ComponentRef<LevelsTabUI>(this), index](bool result) {
            // A late answer to an earlier request is not this level's.
            LevelsTabUI* list = self.Get();
            if (list && list->pendingUnlock_ == index) list->UnlockLevel(result);
        },
        false);
}

void LevelsTabUI::UnlockLevel(bool result) {
    const std::optional<int> asked = pendingUnlock_;
    // Cleared whatever the answer, so a repeated answer to the same request does nothing and a
    // refused one leaves the level locked.
    pendingUnlock_.reset();
    if (!result || !asked) return;
    const int index = *asked;
    // Removes every copy of the index: 3,7,7 without 7 is stored as 3.
    std::erase(lockedLevels, index);
    engine::PrefsStore& prefs = scene().prefs();
    StoredKeys::kLockedLevels.Write(prefs, LevelIndexList::Join(lockedLevels));
    // Saved before the level starts, so the earned unlock does not depend on what happens in it.
    prefs.Save();
    if (engine::GameObject* button = ButtonOf(index))
        if (engine::GameObject* lock = Child(*button, kLockName)) lock->SetActive(false);
    engine::Log::Info("Level " + std::to_string(index) + " unlocked");
    StartChosenLevel(index);
}

void LevelsTabUI::StartChosenLevel(int index) {
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("LevelsTabUI", "_flow", "the chosen level does not start");
        return;
    }
    CloseList();
    flow->StartLevel(index);
}

void LevelsTabUI::ShowList() {
    Show(levelListPanel, true);
    if (LevelListScroll* list = scroll.Get()) list->Clip();
}

void LevelsTabUI::CloseList() {
    Show(levelListPanel, false);
}

void LevelsTabUI::OnLevelState(Enums::LevelState state) {
    // The list is reached from the start screen only.
    if (engine::UiButton* open = btnLevels.Get())
        open->gameObject().SetActive(state == Enums::LevelState::pause);
    if (state != Enums::LevelState::pause) CloseList();
    if (state == Enums::LevelState::pass) RecordPass();
}

void LevelsTabUI::RecordPass() {
    LevelFlow* flow = _flow.Get();
    if (!flow) return;
    // Passing a level again adds it again, so 4 passed twice is stored as 4,4; IsCompleted needs
    // just one match.
    completedLevels.push_back(flow->levelIndex().Value());
    engine::PrefsStore& prefs = scene().prefs();
    StoredKeys::kCompletedLevels.Write(prefs, LevelIndexList::Join(completedLevels));
    prefs.Save();
}

engine::GameObject* LevelsTabUI::ButtonOf(int index) const {
    // Covers an index beyond the catalogue as well as the empty vector left when BuildButtons gave
    // up.
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[static_cast<std::size_t>(index)].Get();
}

bool LevelsTabUI::IsLocked(int index) const {
    return Holds(lockedLevels, index);
}

bool LevelsTabUI::IsCompleted(int index) const {
    return Holds(completedLevels, index);
}

}  // namespace game

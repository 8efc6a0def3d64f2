#pragma once
// The level list: one button per catalogue level, each showing the level's own picture, marked
// when the level is locked or passed. An open level starts at a tap; a locked one asks for a
// rewarded ad, and a finished ad unlocks that level for good and starts it. Every pass is
// recorded, in the order passed. The buttons are built once, at the start; a pass made during
// a run shows its mark from the next launch on.

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"
#include "game/shared/stored_keys.h"

namespace engine {
class UiButton;
}

namespace game {

class LevelListScroll;

class LevelsTabUI : public engine::Component {
public:
    // The lock icon and the completion mark's names under each button.
    static constexpr const char* kPictureName = "LevelPicture";
    static constexpr const char* kLockName = "LockMark";
    static constexpr const char* kDoneName = "DoneMark";
    static constexpr int kColumns = 4;
    // Canvas units from one button to the next, across and down.
    static constexpr float kGridStep = 220;

    std::vector<int> lockedLevels;
    engine::ObjectRef levelButtonPrefab;
    std::string defaultLockedLevels{StoredKeys::kLockedLevels.fallback};
    std::vector<int> completedLevels;
    engine::ObjectRef levelsListRoot;
    // The panel the list stands on, its opening control on the start screen and its close one.
    engine::ObjectRef levelListPanel;
    engine::ComponentRef<engine::UiButton> btnLevels;
    engine::ComponentRef<engine::UiButton> btnCloseLevels;
    engine::ComponentRef<LevelListScroll> scroll;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;

    void OnStart() override;

    void ShowList();
    void CloseList();
    // The completion of the rewarded ad a locked level's button asked for.
    void UnlockLevel(bool result);

    // The button of a level index; null when it has none.
    engine::GameObject* ButtonOf(int index) const;
    bool IsLocked(int index) const;
    bool IsCompleted(int index) const;
    // The level a locked button's ad was asked for, until the ad answers.
    std::optional<int> pendingUnlock() const { return pendingUnlock_; }

private:
    void LoadLists();
    void BuildButtons();
    void BuildButton(engine::GameObject& item, int index);
    void OnLevelClicked(int index);
    void RequestUnlock(int index);
    void StartChosenLevel(int index);
    void RecordPass();
    void OnLevelState(Enums::LevelState state);

    engine::SubscriptionBag subscriptions_;
    std::vector<engine::ObjectRef> buttons_;
    std::optional<int> pendingUnlock_;
};

}  // namespace game

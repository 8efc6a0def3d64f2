#pragma once
// The daily reward: once per local calendar day the panel offers "get one" (100 stars at once)
// and "get all" (a rewarded ad, then 500 and 100 stars and 3 health). Whether today's reward is
// still open is decided at load from the stored date of the last claim. The panel stands over
// the start screen while the reward is open and leaves play alone; the daily control of the
// start screen brings it back, after a claim with its choices greyed and the countdown to
// local midnight, until the next day.

#include <string>

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/time/time_source.h"
#include "game/flow/level_flow.h"
#include "game/shared/enum_names.h"
#include "game/shared/reward_type.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class RewardManager;

class DailyRewardUI : public engine::Component {
public:
    enum class State { open, claimed, closed };

    static constexpr int kOneStars = 100;
    static constexpr int kAllStars = 500;
    static constexpr int kAllHealth = 3;
    static constexpr double kCloseDelay = 2.0;
    static constexpr double kPollSeconds = 1.0;
    static constexpr const char* kPollName = "PollRewardedAd";
    static constexpr const char* kCloseName = "CloseMe";
    static constexpr const char* kOpenMessage = "TODAY'S REWARD ENDS IN";
    static constexpr const char* kClaimedMessage = "NEXT REWARD IN";
    static constexpr const char* kNoAdMessage = "NO AD READY YET";

    // The panel's root and its first child, the card shown while the reward is open.
    engine::ObjectRef dailyRewardPanel;
    engine::ObjectRef content;
    // Shown while no rewarded ad is ready.
    engine::ObjectRef loadingImage;
    engine::ComponentRef<engine::UiButton> getOneButton;
    engine::ComponentRef<engine::UiButton> getAllButton;
    // The start screen's control that brings the panel up, and the panel's close control.
    engine::ComponentRef<engine::UiButton> btnDailyReward;
    engine::ComponentRef<engine::UiButton> btnCloseDaily;
    engine::ComponentRef<engine::UiText> txtDailyMessage;
    // The countdown to local midnight.
    engine::ComponentRef<engine::UiText> txtDailyCountdown;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;
    engine::ComponentRef<RewardManager> _rewards;

    engine::LocalDateTime lastSpinDate{};
    bool showDailyUI = false;

    void OnStart() override;

    void GiveReward(bool all);
    // The rewarded ad's completion.
    void GiveAllReward(bool adResult);
    void CloseMe();
    void GetOne();
    void GetAll();
    void ShowDaily();
    void CloseDaily();

    State state() const { return state_; }
    // "open", "claimed" or "closed".
    static std::string StateName(State state);

private:
    void SetDefaultVariables();
    void OnLevelState(Enums::LevelState levelState);
    void PollRewardedAd();
    void ShowChoices(bool usable);
    void SetMessage(const std::string& text);
    void Grant(RewardType type, int amount);

    State state_ = State::closed;
    // Closed by the player: it comes back by the daily control only.
    bool dismissed_ = false;
    engine::SubscriptionBag subscriptions_;
};

template <>
struct EnumNames<DailyRewardUI::State> {
    static constexpr std::string_view names[] = {"open", "claimed", "closed"};
};

}  // namespace game

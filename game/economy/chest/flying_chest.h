#pragma once
// The bonus chest that flies across the main screen at most once every shownInterval seconds of
// game time, and only while a rewarded ad is ready. A tap freezes it and asks for the ad; the
// ad's reward bursts it into stars that fly to the star counter, shows "+500" and pays 500 stars;
// an ad not completed lets the flight go on from where it froze.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/wallet.h"
#include "game/shared/enum_names.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class FlyingChest : public engine::Component {
public:
    enum class State { hidden, flying, frozen, rewarded };

    static constexpr int kRewardStars = 500;
    // The chest is hidden this long after the reward.
    static constexpr double kDisableDelay = 2.0;
    static constexpr double kStarFlightTime = 0.7;

    double lastShownTime = 0;
    int shownInterval = 110;
    // The first child: the visible, tappable chest.
    engine::ObjectRef chest;
    engine::ComponentRef<engine::UiButton> btnChest;
    // The reward burst and its amount label.
    engine::ObjectRef bonus;
    engine::ComponentRef<engine::UiText> txtBonus;
    // The burst's big star, which pops up and away.
    engine::ObjectRef burstStar;
    // The stars of the burst, flown to the counter.
    std::vector<engine::ObjectRef> stars;
    engine::ComponentRef<engine::UiText> starCounter;
    // Wired by the kit's install step.
    engine::ComponentRef<Wallet> _wallet;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void EnableChest();
    void OnChestTapped();
    void GiveRewards(bool adWatched);
    void DisableChest();

    State state() const { return state_; }
    // The state's name: "hidden", "flying", "frozen" or "rewarded".
    static std::string StateName(State state);
    // Game time since the current flight began.
    double flightElapsed() const { return flightElapsed_; }

private:
    void MoveAlongFlight();
    void FlyStarsToCounter();
    void PopBurstStar();

    // Only a flying chest moves along its flight.
    State state_ = State::hidden;
    double flightElapsed_ = 0;
    double disableAt_ = -1;
};

template <>
struct EnumNames<FlyingChest::State> {
    static constexpr std::string_view names[] = {"hidden", "flying", "frozen", "rewarded"};
};

}  // namespace game

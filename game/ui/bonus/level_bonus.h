#pragma once
// The bonus meter of the stage-complete step: a cursor swings over a bar of zones, the zone under
// it sets the star amount shown, and the claim control stops it and asks for a rewarded ad. A
// watched ad pays the amount read back from the label, flies stars to the counter and, a second
// later, moves on to the next stage; a failed one sets the cursor swinging again.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"
#include "game/flow/wallet.h"

namespace engine {
class Animator;
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class LevelBonus : public engine::Component {
public:
    static constexpr int kDefaultImageSize = 640;
    static constexpr double kNextStageDelay = 1.0;
    static constexpr const char* kRewardState = "StarParticleAnim";
    static constexpr const char* kPaidLine = "Give Rewards";
    static constexpr const char* kFailedLine = "Reward failed";

    // The zone under a cursor at local x: its claim text (none for the outer zone, which keeps the
    // text shown) and its star amount.
    struct Zone {
        std::optional<std::string> claimText;
        int amount;
    };
    // The zones' outer edges, in the cursor's units from the bar's centre: x5, x3, x2.
    struct Edges {
        int z1, z2, z3;
    };
    static Edges EdgesFor(int imageSize);
    static Zone ZoneAt(float x, int imageSize);

    engine::ComponentRef<engine::UiButton> claimBtn;
    engine::ComponentRef<engine::UiText> txtClaimText;
    engine::ComponentRef<engine::UiText> txtStarCount;
    engine::ComponentRef<engine::Animator> rewardAnimator;
    int imageSize = kDefaultImageSize;
    engine::ComponentRef<engine::Animator> cursorAnimator;
    engine::ObjectRef cursorObject;

    // The paid stars fly from here to the star counter.
    engine::ObjectRef starsOrigin;
    engine::ObjectRef starCounter;
    std::vector<engine::ObjectRef> flyingStars;

    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;
    engine::ComponentRef<Wallet> _wallet;
    // The main screen's step on to the next stage (it hides the stage-complete panel).
    std::function<void()> startNextStage;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void RewardButtonClick();
    void BackReturnCall(bool result);
    void UpdateRewardItems();

    bool swinging() const;
    // The cursor's local x; 0 without a cursor.
    float cursorX() const;

private:
    void SetCursorSpeed(double speed);
    int ShownAmount() const;
    void FlyStars();
};

}  // namespace game

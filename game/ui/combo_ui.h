#pragma once
// The combo display: pops up with the running combo count once a run is longer than the
// placement controller's minComboCount, and celebrates a paid combo by flying star icons from
// the display to the star counter, one every 0.1 s, at most as many as there are icons (the
// stars paid are the controller's business and are not capped by this). An unpaid end lets a
// shown display fade down after a while. The developer key "S" plays the celebration.
//
// The display is up at scale 1 and down at scale 0 and only moves between them by its tweens;
// the star icons are shown only while they fly.

#include <functional>
#include <glm/vec3.hpp>
#include <random>
#include <vector>

#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"

namespace engine {
class RectTransform;
class UiText;
}  // namespace engine

namespace game {

class ComboUI : public engine::Component {
public:
    // Gives a whole number from low up to, but not including, high.
    using RandomRange = std::function<int(int low, int high)>;

    static constexpr int kPlayKey = 's';
    static constexpr double kPopUpTime = 0.2;
    static constexpr double kStarFlightTime = 0.3;
    static constexpr double kStarSpacing = 0.1;
    static constexpr double kHideDelayPaid = 1.0;
    static constexpr double kHideDelayUnpaid = 3.0;
    static constexpr double kHideTime = 1.0;
    // Icons start within this many canvas units of starsRoot, either way, on each axis.
    static constexpr int kStartSpread = 75;
    // Above this x scale the display counts as up.
    static constexpr float kUpScale = 0.9f;

    // The flow whose combos it shows, wired by the scene builder.
    engine::ComponentRef<LevelFlow> _flow;
    engine::ObjectRef starsRoot;
    std::vector<engine::ComponentRef<engine::RectTransform>> stars;
    engine::ObjectRef UIObjects;
    engine::ComponentRef<engine::UiText> txtStar;
    engine::ComponentRef<engine::UiText> txtCombo;

    // Where the icons' start offsets come from; a fixed-seed generator unless the scene gives one.
    void SetRandomSource(RandomRange random) { random_ = std::move(random); }

    void OnStart() override;
    void OnFrame() override;

    void CompleteCombo(bool state);

private:
    void CollectStars();
    void SubscribeListeners();
    void OnComboCount(int count);
    void FlyStar(engine::RectTransform& star, const glm::vec3& destination, int order);
    void ScaleDisplayTo(float scale, double duration, double delay);

    RandomRange random_;
    std::mt19937 defaultRandom_{0};
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

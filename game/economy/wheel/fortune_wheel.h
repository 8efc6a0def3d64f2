#pragma once
// The prize wheel: a spin turns the wheel by a random angle along the speed curve, one frame at
// a time, ticks a sound every few degrees turned, picks the prize from the final angle, grants
// it through reward granting, shows it and pulses the winning item. Item i sits under the
// pointer while the wheel's angle lies in [i * 360 / n, (i + 1) * 360 / n). Hiding the wheel
// ends a spin in progress without a prize.

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/present/color.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/shared/enum_names.h"
#include "game/shared/reward_type.h"

namespace engine {
class AudioSource;
class UiText;
}  // namespace engine

namespace game {

class RewardManager;

class FortuneWheel : public engine::Component {
public:
    struct WheelItem {
        std::string id;
        RewardType rewardType = RewardType::Star;
        int amount = 0;
        // Its sector's colour on the wheel, its picture and its caption.
        engine::Color sector;
        engine::ObjectRef image;
        engine::ComponentRef<engine::UiText> text;
    };
    enum class State { idle, spinning, pulsing };
    using AngleSource = std::function<float(float low, float high)>;
    using Listener = std::function<void(const WheelItem&)>;

    std::vector<WheelItem> items;
    // The part that turns; the wheel's own object when unset.
    engine::ObjectRef rotationRoot;
    float minAngle = 360;
    float maxAngle = 1080;
    // A spin of angle A lasts A / rotationSpeed seconds.
    float rotationSpeed = 50;
    float itemScaleAmount = 1.1f;
    float itemScaleDuration = 0.25f;
    float angleToProduceSound = 5;
    // The items pop in one after another when the wheel comes into view.
    float appearDelay = 0.25f;
    float itemShowDelay = 0.1f;
    // The spin's progress to the share of its angle turned.
    std::function<float(float)> spinCurve = [](float t) { return t; };
    engine::ComponentRef<engine::AudioSource> rotationSource;
    // Shows the prize won.
    engine::ComponentRef<engine::UiText> txtPrize;
    // Wired by the kit's install step.
    engine::ComponentRef<RewardManager> _rewards;

    // Draws A uniformly from [low, high]; a seeded generator unless set.
    void SetAngleSource(AngleSource source) { angleSource_ = std::move(source); }
    // Called with the winning item when the wheel stops, after its grant.
    void AddRotationCompleteListener(Listener listener);

    void OnFrame() override;
    // Coming into view: the items pop in, a spin in progress is dropped.
    void OnEnable() override;
    void OnDisable() override;

    // Starts a spin (a running one is dropped without its prize).
    void Spin();
    void GiveGift(const WheelItem& wheelItem);
    const WheelItem* GetWheelItem(int index) const;
    const WheelItem* GetWheelItem(const std::string& id) const;

    // The item a spin of angle A from the angle z0 stops on, for n items.
    static int WinningIndex(float z0, float angle, int count);
    // The caption of a prize ("50 STARS", "1 TICKET", ...).
    static std::string PrizeText(const WheelItem& item);

    State state() const { return state_; }
    // "idle", "spinning" or "pulsing".
    static std::string StateName(State state);
    bool spinning() const { return state_ == State::spinning; }
    // The wheel's angle in degrees, in [0, 360).
    float angle() const;
    int ticksPlayed() const { return ticks_; }

private:
    engine::Transform& Root() const;
    void StepSpin(float frameTime);
    void FinishSpin();
    void StepPulse(float frameTime);
    void Tick();
    void SetImageScale(const WheelItem& item, float scale);
    void SetItemScale(const WheelItem& item, float scale);
    engine::Routine Appear();
    engine::Routine PopIn(std::size_t index);

    State state_ = State::idle;
    std::vector<Listener> listeners_;
    AngleSource angleSource_;
    std::mt19937 random_{7};
    glm::quat startRotation_{1, 0, 0, 0};
    float targetAngle_ = 0;
    float progress_ = 0;
    float previousAngle_ = 0;
    float toNextTick_ = 0;
    float pulseElapsed_ = 0;
    int winner_ = -1;
    int ticks_ = 0;
    std::int64_t steppedFrame_ = -1;
};

template <>
struct EnumNames<FortuneWheel::State> {
    static constexpr std::string_view names[] = {"idle", "spinning", "pulsing"};
};

}  // namespace game

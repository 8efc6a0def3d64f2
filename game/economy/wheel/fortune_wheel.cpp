/*
 * Runs the wheel as a small state machine stepped from OnFrame. Spin draws a target angle and
 * enters spinning, StepSpin turns the root until the progress passes 1, FinishSpin settles the
 * prize and enters pulsing, and StepPulse returns to idle. The winner is computed from the start
 * rotation and the drawn angle, not read back from the transform. Enabling or disabling resets the
 * state to idle, which is what drops a running spin.
 */
#include "game/economy/wheel/fortune_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/present/audio_source.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/space/transform.h"
#include "engine/time/clock.h"
#include "game/economy/reward_manager.h"
#include "game/flow/wiring.h"

namespace game {

namespace {

// Brings an angle into [0, 360). fmod keeps the sign, so -90 needs the added turn to become 270; a
// tiny negative such as -0.000001 rounds to exactly 360 there, which the last line turns into 0.
float Wrapped(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

std::string FortuneWheel::StateName(State state) {
    return ToString(state);
}

void FortuneWheel::AddRotationCompleteListener(Listener listener) {
    listeners_.push_back(std::move(listener));
}

engine::Transform& FortuneWheel::Root() const {
    engine::GameObject* root = rotationRoot.Get();
    return root ? root->transform() : transform();
}

float FortuneWheel::angle() const {
    return Wrapped(engine::Transform::QuatToEuler(Root().localRotation()).z);
}

int FortuneWheel::WinningIndex(float z0, float angle, int count) {
    if (count <= 0) return -1;
    const float total = z0 + angle;
    // With z0 = 30, angle = 400 and 8 items, total is 430, final 70 and width 45; 70 / 45
    // truncates to item 1. The remainder below keeps the index in range if rounding brings the
    // quotient up to count.
    const float final = total - 360.0f * std::trunc(total / 360.0f);
    const float width = 360.0f / static_cast<float>(count);
    return static_cast<int>(std::trunc(final / width)) % count;
}

std::string FortuneWheel::PrizeText(const WheelItem& item) {
    const std::string amount = std::to_string(item.amount);
    switch (item.rewardType) {
        case RewardType::Star:
            return amount + (item.amount == 1 ? " STAR" : " STARS");
        case RewardType::Ticket:
            return amount + (item.amount == 1 ? " TICKET" : " TICKETS");
        case RewardType::Health:
            return amount + (item.amount == 1 ? " HEART" : " HEARTS");
        case RewardType::Item:
            return item.id;
    }
    return amount;
}

void FortuneWheel::Spin() {
    if (items.empty()) return;
    // A pulse leaves the last winner's picture enlarged.
    for (const WheelItem& item : items) SetImageScale(item, 1);
    if (engine::UiText* prize = txtPrize.Get()) prize->SetText("");
    const float low = std::min(minAngle, maxAngle), high = std::max(minAngle, maxAngle);
    // The distribution excludes its upper bound, so it gets the next float above high; high itself
    // can then be drawn, and equal limits still form a range. The clamp also holds a custom angle
    // source to the limits.
    targetAngle_ = angleSource_
                       ? angleSource_(low, high)
                       : std::uniform_real_distribution<float>(
                             low, std::nextafter(high, high + 1))(random_);
    targetAngle_ = std::clamp(targetAngle_, low, high);
    startRotation_ = Root().localRotation();
    progress_ = 0;
    previousAngle_ = 0;
    toNextTick_ = angleToProduceSound;
    state_ = State::spinning;
    // The first step is taken in the frame of the call.
    steppedFrame_ = -1;
    StepSpin(static_cast<float>(time().deltaTime()));
}

void FortuneWheel::OnFrame() {
    const float frameTime = static_cast<float>(time().deltaTime());
    if (state_ == State::spinning)
        StepSpin(frameTime);
    else if (state_ == State::pulsing)
        StepPulse(frameTime);
}

void FortuneWheel::OnEnable() {
    state_ = State::idle;
    StartRoutine(Appear());
}

// With the default delays item i appears about i * 0.25 + 0.1 seconds after enabling: the first at
// 0.1, the eighth at 1.85.
engine::Routine FortuneWheel::Appear() {
    for (const WheelItem& item : items) SetItemScale(item, 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        StartRoutine(PopIn(i));
        co_await engine::WaitForSeconds{appearDelay};
    }
}

engine::Routine FortuneWheel::PopIn(std::size_t index) {
    co_await engine::WaitForSeconds{itemShowDelay};
    if (index < items.size()) SetItemScale(items[index], 1);
}

void FortuneWheel::SetItemScale(const WheelItem& item, float scale) {
    SetImageScale(item, scale);
    if (engine::UiText* caption = item.text.Get())
        caption->gameObject().transform().SetLocalScale(glm::vec3(scale));
}

void FortuneWheel::OnDisable() {
    // A spin cut short grants nothing.
    state_ = State::idle;
}

void FortuneWheel::StepSpin(float frameTime) {
    // Spin steps in the frame of its call, so an OnFrame in that same frame must not advance the
    // wheel again.
    if (steppedFrame_ == time().frameCount()) return;
    steppedFrame_ = time().frameCount();
    if (targetAngle_ <= 0) {
        FinishSpin();
        return;
    }
    // At 50 degrees per second a 720 degree target takes 14.4 seconds; a frame of 0.02 seconds
    // adds 1 / 720.
    progress_ += frameTime * rotationSpeed / targetAngle_;
    const float turned = spinCurve(std::clamp(progress_, 0.0f, 1.0f)) * targetAngle_;
    toNextTick_ -= std::abs(turned - previousAngle_);
    // At most one tick a frame; the countdown restarts at the full spacing, so any overshoot is
    // dropped.
    if (toNextTick_ <= 0) {
        Tick();
        toNextTick_ = angleToProduceSound;
    }
    previousAngle_ = turned;
    // Turned from the start rotation, not the previous frame's, so rounding does not build up.
    Root().SetLocalRotation(glm::angleAxis(glm::radians(turned), glm::vec3(0, 0, 1)) *
                            startRotation_);
    if (progress_ > 1) FinishSpin();
}

void FortuneWheel::Tick() {
    ++ticks_;
    if (engine::AudioSource* sound = rotationSource.Get()) sound->Play();
}

void FortuneWheel::FinishSpin() {
    const float z0 = Wrapped(engine::Transform::QuatToEuler(startRotation_).z);
    winner_ = WinningIndex(z0, targetAngle_, static_cast<int>(items.size()));
    // Set before the grant and the listeners, which therefore already see spinning() as false.
    state_ = State::pulsing;
    pulseElapsed_ = 0;
    // A copy, so that the prize stays valid if a listener changes items; the listener list is
    // copied below in case a listener adds another.
    const WheelItem won = items[static_cast<std::size_t>(winner_)];
    GiveGift(won);
    if (engine::UiText* prize = txtPrize.Get()) prize->SetText("YOU WON " + PrizeText(won));
    for (const Listener& listener : std::vector<Listener>(listeners_)) listener(won);
}

// Grows the winner's picture from 1 to itemScaleAmount: 0.125 seconds into the default 0.25 the
// share is 0.5 and the scale 1.05. A duration of 0 goes straight to full size.
void FortuneWheel::StepPulse(float frameTime) {
    if (winner_ < 0 || winner_ >= static_cast<int>(items.size()) ||
        pulseElapsed_ > itemScaleDuration) {
        state_ = State::idle;
        return;
    }
    const float share =
        itemScaleDuration > 0 ? std::clamp(pulseElapsed_ / itemScaleDuration, 0.0f, 1.0f) : 1;
    SetImageScale(items[static_cast<std::size_t>(winner_)], 1 + (itemScaleAmount - 1) * share);
    pulseElapsed_ += frameTime;
}

void FortuneWheel::SetImageScale(const WheelItem& item, float scale) {
    if (engine::GameObject* image = item.image.Get())
        image->transform().SetLocalScale(glm::vec3(scale));
}

void FortuneWheel::GiveGift(const WheelItem& wheelItem) {
    if (RewardManager* rewards = _rewards.Get())
        rewards->AddReward(wheelItem.rewardType, wheelItem.amount, wheelItem.id);
    else
        Unwired("FortuneWheel", "_rewards", "the prize " + wheelItem.id + " is not granted");
}

// The pointer leads into items, so it must not be kept across a change to that vector.
const FortuneWheel::WheelItem* FortuneWheel::GetWheelItem(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(index)];
}

const FortuneWheel::WheelItem* FortuneWheel::GetWheelItem(const std::string& id) const {
    for (const WheelItem& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

}  // namespace game

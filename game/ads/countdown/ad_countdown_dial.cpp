/*
 * Turns two animator channels into the countdown's picture. CountdownClip makes the clip that
 * drives them, Follow binds them to this dial, and while the clip plays ShowSecondsLeft sets
 * number and ring and SetShown switches the panel. The dial keeps no time of its own.
 */
#include "game/ads/countdown/ad_countdown_dial.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace game {

// For 5 the seconds channel falls evenly from 5 to 0 in 5 s; a negative count is treated as 0.
engine::AnimationClip AdCountdownDial::CountdownClip(int seconds) {
    const double length = std::max(seconds, 0);
    engine::AnimationClip clip;
    clip.tracks.push_back(engine::AnimationTrack::FloatTween(
        kSecondsChannel, float(length), 0, length, engine::Ease::Linear));
    // The middle key holds the value at 1. Without it the linear ease would fall over the whole
    // clip and cross SetShown's 0.5 threshold halfway through.
    engine::AnimationTrack shown;
    shown.property = engine::TrackProperty::Float;
    shown.channel = kShownChannel;
    // Up for the whole countdown, down at its last moment.
    shown.keys = {{0, glm::vec3(1), engine::Ease::Linear},
                  {length, glm::vec3(1), engine::Ease::Linear},
                  {length + 1e-3, glm::vec3(0), engine::Ease::Linear}};
    clip.tracks.push_back(std::move(shown));
    return clip;
}

void AdCountdownDial::Follow(engine::Animator& animator) {
    engine::ComponentRef<AdCountdownDial> self(this);
    animator.BindFloat(kSecondsChannel, [self](float seconds) {
        if (AdCountdownDial* dial = self.Get()) dial->ShowSecondsLeft(seconds);
    });
    animator.BindFloat(kShownChannel, [self](float shown) {
        if (AdCountdownDial* dial = self.Get()) dial->SetShown(shown);
    });
}

// 4.3 s left shows "5" with the ring at 0.3; exactly 4 shows "4" with a full ring. The lower bound
// of 1 matters at 0, which shows "1" and an empty ring instead of "0" and a full one.
void AdCountdownDial::ShowSecondsLeft(float seconds) {
    const float whole = std::max(1.0f, std::ceil(seconds));
    if (engine::UiText* text = txtAdCountdown.Get()) text->SetText(std::to_string(int(whole)));
    // The ring is full as a second begins and empty as it ends.
    if (engine::UiImage* image = ring.Get()) image->SetFillAmount(seconds - (whole - 1));
}

void AdCountdownDial::SetShown(float shown) {
    if (engine::GameObject* panel = adCountdownPanel.Get()) panel->SetActive(shown > 0.5f);
}

bool AdCountdownDial::shown() const {
    engine::GameObject* panel = adCountdownPanel.Get();
    return panel && panel->activeInHierarchy();
}

std::string AdCountdownDial::secondsText() const {
    engine::UiText* text = txtAdCountdown.Get();
    return text ? text->text() : "";
}

}  // namespace game

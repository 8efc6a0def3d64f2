/*
 * Runs two independent developer aids each frame: a key that calls the supplied stepping switch,
 * and a countdown that begins once the button sets isPlaying.
 */
#include "game/ui/guides/auto_play.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/present/ui_text.h"
#include "engine/time/clock.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"

namespace game {

namespace {

// "F1": one decimal, 29.4.
std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

void AutoPlay::OnStart() {
    BindClick(btnAutoPlay, *this, &AutoPlay::OnButtonClick);
    if (!switchOnAutoMove) Unwired("AutoPlay", "switchOnAutoMove", "the key X does nothing");
}

void AutoPlay::OnFrame() {
    FollowOnKey();
    if (isPlaying) CountDown();
}

void AutoPlay::OnButtonClick() {
    isPlaying = true;
}

void AutoPlay::Play() {
    engine::Log::Info("Playing...");
}

void AutoPlay::FollowOnKey() {
    if (!input().GetKeyDown(kFollowKey)) return;
    if (switchOnAutoMove) switchOnAutoMove();
    engine::Log::Info("Follow");
}

void AutoPlay::CountDown() {
    const double frameTime = time().deltaTime();
    remainingTime -= frameTime;
    if (engine::UiText* text = txtRemaining.Get()) text->SetText(OneDecimal(remainingTime));
    // True on a frame that has just passed a multiple of the interval: with 0.37 s left, an
    // interval of 0.12 and frames of 0.02 s, the remainder 0.01 triggers Play.
    if (remainingTime >= 0 && timeInterval > 0 && std::fmod(remainingTime, timeInterval) < frameTime)
        Play();
    // Set for the next frame's test: with 0.02 s frames a press gives 0.52, then the cap brings it
    // back to 0.12.
    timeInterval = input().GetMouseButtonDown() ? 0.5 : std::min(timeInterval, 0.1);
    timeInterval += frameTime;
}

}  // namespace game

/*
 * Groups bead presses into runs: every press renews lastPress_, so presses at 0, 0.2 and 0.4
 * seconds stay one run with one sound.
 */
#include "game/core/iron_press_sound.h"

#include "engine/present/audio_source.h"
#include "engine/time/clock.h"

namespace game {

bool IronPressSound::BeadPressed() {
    const double now = time().time();
    const bool newRun = !pressedBefore_ || now - lastPress_ > kRunGap;
    pressedBefore_ = true;
    lastPress_ = now;
    if (!newRun) return false;
    if (engine::AudioSource* sound = GetComponent<engine::AudioSource>()) sound->Play();
    return true;
}

}  // namespace game

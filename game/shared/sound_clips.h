#pragma once
// The sound clips the game plays, by the name the front-end synthesises them under and their
// length in seconds (how long a source counts as playing).

#include <array>
#include <memory>
#include <string_view>

#include "engine/present/audio_clip.h"

namespace game {

struct SoundClip {
    std::string_view name;
    double seconds;

    std::shared_ptr<const engine::AudioClip> Make() const {
        return std::make_shared<const engine::AudioClip>(
            engine::AudioClip{std::string(name), seconds});
    }
};

struct SoundClips {
    // The dispenser's sound, for every bead laid.
    static constexpr SoundClip kBeadLaid{"BeadLaid", 0.16};
    // With the error flash of a wrong bead.
    static constexpr SoundClip kWrongBead{"WrongBead", 0.4};
    // The completion sound when the bead stage is passed and the ironing stage is next.
    static constexpr SoundClip kStagePassed{"StageComplete", 0.9};
    // The completion sound when the level is passed.
    static constexpr SoundClip kLevelPassed{"LevelComplete", 1.2};
    // A tap on any button of the screen.
    static constexpr SoundClip kButtonTap{"ButtonTap", 0.06};
    // The dispenser bouncing off a pin that wants another colour.
    static constexpr SoundClip kBounce{"Bounce", 0.09};
    // The iron pressing a run of beads: once per run, not per bead.
    static constexpr SoundClip kIronPress{"IronPress", 0.28};
    // A panel appearing over the screen.
    static constexpr SoundClip kPanelShown{"PanelShown", 0.22};
    // The fortune wheel's pointer clicking past a sector.
    static constexpr SoundClip kWheelTick{"WheelTick", 0.04};
    // The audio logo ad's jingle: the window plays it as an audio-ad spot begins.
    static constexpr SoundClip kAudioSpot{"AudioLogoSpot", 1.4};

    static constexpr std::array<SoundClip, 10> kAll{kBeadLaid,  kWrongBead, kStagePassed,
                                                   kLevelPassed, kButtonTap, kBounce,
                                                   kIronPress,  kPanelShown, kWheelTick,
                                                   kAudioSpot};
};

}  // namespace game

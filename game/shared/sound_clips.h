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

    static constexpr std::array<SoundClip, 4> kAll{kBeadLaid, kWrongBead, kStagePassed,
                                                   kLevelPassed};
};

}  // namespace game

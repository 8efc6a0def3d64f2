/*
 * The constructor synthesises the sounds of all listed clips up front, so a play only picks a
 * shared buffer and starts it in the mixer. Play and Stop keep playing_, a map from source id to
 * the component behind it, in step with the mixer. Update then walks that map to pass on levels
 * and to let go of sources that ended or vanished.
 */
#include "app/desktop/clip_player.h"

#include "engine/log/log.h"
#include "game/shared/sound_clips.h"

namespace app {

namespace {

SoundMixer::Samples Share(SoundSynth::Samples samples) {
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

}  // namespace

ClipPlayer::ClipPlayer(int sampleRate, std::uint32_t seed) : mixer_(sampleRate), random_(seed) {
    SoundSynth synth(sampleRate);
    for (const game::SoundClip& clip : game::SoundClips::kAll) {
        std::vector<SoundMixer::Samples>& sounds = sounds_[std::string(clip.name)];
        for (SoundSynth::Samples& variant : synth.Variants(clip.name))
            sounds.push_back(Share(std::move(variant)));
    }
    click_ = Share(synth.Click());
}

const std::vector<SoundMixer::Samples>& ClipPlayer::SoundsOf(const std::string& clip) const {
    // Static, so the reference returned for an unknown name stays valid.
    static const std::vector<SoundMixer::Samples> kNone;
    auto found = sounds_.find(clip);
    return found == sounds_.end() ? kNone : found->second;
}

SoundMixer::Samples ClipPlayer::Pick(const std::string& clip) {
    const std::vector<SoundMixer::Samples>& sounds = SoundsOf(clip);
    if (sounds.empty()) {
        // The insert succeeds only the first time a name is seen, which keeps the log to one
        // warning per clip.
        if (unknownClips_.insert(clip).second)
            engine::Log::Warning("No sound is made for the clip \"" + clip +
                                 "\": it plays a click");
        return click_;
    }
    if (sounds.size() == 1) return sounds.front();
    std::uniform_int_distribution<std::size_t> any(0, sounds.size() - 1);
    return sounds[any(random_)];
}

void ClipPlayer::Play(const engine::SoundPlay& play) {
    mixer_.Start({play.source, Pick(play.clip), play.volume, play.mute, play.loop});
    // A play without a source to follow runs to its end.
    if (play.player.Get())
        playing_[play.source] = play.player;
    else
        playing_.erase(play.source);
}

void ClipPlayer::Stop(std::uint64_t source) {
    mixer_.Stop(source);
    playing_.erase(source);
}

void ClipPlayer::Update() {
    // Erasing yields the next entry, so only the branch that keeps its entry advances the
    // iterator.
    for (auto it = playing_.begin(); it != playing_.end();) {
        const engine::AudioSource* source = it->second.Get();
        if (!source) {
            mixer_.Stop(it->first);
            it = playing_.erase(it);
        } else if (!source->isPlaying()) {
            // Its clip ran out in game time: the sound ends on its own.
            it = playing_.erase(it);
        } else {
            mixer_.SetLevel(it->first, source->volume(), source->mute());
            ++it;
        }
    }
}

}  // namespace app

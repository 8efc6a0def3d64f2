#pragma once
// The scene's ear: the master volume every source is heard at, and the output that sources
// report their plays to. Made on first use with scene.GetSystem<AudioListener>().

#include <memory>

#include "engine/present/audio_output.h"
#include "engine/scene/scene_system.h"

namespace engine {

class Scene;

class AudioListener : public SceneSystem {
public:
    explicit AudioListener(Scene& scene);

    // 0 (silent) to 1; values outside are clamped.
    float volume() const { return volume_; }
    void SetVolume(float volume);

    AudioOutput& output() { return *output_; }
    // Replaces the output (null for one that drops everything) and returns the previous one.
    std::shared_ptr<AudioOutput> SetOutput(std::shared_ptr<AudioOutput> output);

private:
    float volume_ = 1;
    std::shared_ptr<AudioOutput> output_;
};

}  // namespace engine

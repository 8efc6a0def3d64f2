#pragma once
// Plays named states on its object. A state's motion is an AnimationClip (keyframe tracks of
// local position, scale, rotation and bound float channels); playing a state puts its pose at
// once, and the scene's AnimatorSystem moves it on every frame, scaled by `speed`, while the
// animator is active and enabled. A state begun during a frame first moves on the next one.
//
// Each layer plays one state; layers are posed in order, so a higher layer wins where two
// animate the same property.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/present/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Animator : public Component {
public:
    // Playback speed: 0 holds the pose, a negative speed plays backwards.
    double speed = 1;
    bool unscaledTime = false;
    // Played from its start whenever the animator is enabled; none when empty.
    std::string defaultState;

    void AddState(std::string name, AnimationClip clip);
    bool HasState(const std::string& name) const;
    void BindFloat(std::string channel, std::function<void(float)> set);

    // Starts the state from its beginning, unless it is already playing on layer 0.
    void Play(const std::string& name);
    // Starts the state on a layer (-1 means 0) at a normalised time (0 start, 1 end).
    void Play(const std::string& name, int layer, double normalizedTime = 0);
    void Stop(int layer = 0);

    // The state a layer plays or last played; empty when none.
    std::string currentStateName(int layer = 0) const;
    bool IsPlaying(int layer = 0) const;
    bool IsPlaying(const std::string& name) const;
    double normalizedTime(int layer = 0) const;

    // Moves every playing layer on by dt seconds of playback (before speed).
    void Advance(double dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Layer {
        std::string state;
        double time = 0;
        bool playing = false;
        std::int64_t startFrame = -1;
    };

    const AnimationClip* Clip(const std::string& name) const;
    Layer& LayerAt(int layer);
    bool AdvanceLayer(Layer& layer, double dt);
    void ApplyPose(const Layer& layer);
    void ApplyTrack(const AnimationTrack& track, double time);

    std::unordered_map<std::string, AnimationClip> states_;
    std::unordered_map<std::string, std::function<void(float)>> floats_;
    std::vector<Layer> layers_;
};

}  // namespace engine

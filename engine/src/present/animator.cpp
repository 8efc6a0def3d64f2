/*
 * Plays named keyframe clips on numbered layers and writes the sampled values to the transform or
 * to bound float setters. Play looks up a clip, sets the layer's start time and poses the object
 * at once; AnimatorSystem then calls Advance each frame to move the running layers and pose them
 * again. Layers are applied in index order, so the highest one that drives a property wins. A
 * layer stores only the name of its state, and the clip is looked up again at each use.
 */
#include "engine/present/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/present/animator_system.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Frame deltas such as 1/60 do not add up exactly; this much short of an end counts as there.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

void Animator::AddState(std::string name, AnimationClip clip) {
    // ValueAt searches the keys by time, so they are put in order once here, before the clip can
    // be played.
    for (AnimationTrack& track : clip.tracks) track.SortKeys();
    states_[std::move(name)] = std::move(clip);
}

bool Animator::HasState(const std::string& name) const {
    return states_.contains(name);
}

void Animator::BindFloat(std::string channel, std::function<void(float)> set) {
    floats_[std::move(channel)] = std::move(set);
}

const AnimationClip* Animator::Clip(const std::string& name) const {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

// Grows the list on demand and treats a negative index as 0. Asking for layer 2 on an empty
// animator makes layers 0 to 2; the skipped ones have an empty state name, which Advance passes
// over. A later growth invalidates the returned reference.
Animator::Layer& Animator::LayerAt(int layer) {
    std::size_t index = static_cast<std::size_t>(std::max(0, layer));
    if (layers_.size() <= index) layers_.resize(index + 1);
    return layers_[index];
}

void Animator::Play(const std::string& name) {
    // Asking again for the state already running on layer 0 changes nothing, so this may be called
    // every frame without restarting it. A one-shot that has finished is no longer playing and
    // does start again.
    if (!layers_.empty() && layers_[0].playing && layers_[0].state == name) return;
    Play(name, 0, 0);
}

void Animator::Play(const std::string& name, int layer, double normalizedTime) {
    const AnimationClip* clip = Clip(name);
    if (!clip) {
        Log::Warning("Animator on " + gameObject().name() + " has no state \"" + name + "\"");
        return;
    }
    Layer& played = LayerAt(layer);
    double length = clip->length();
    // A looping clip keeps only the fraction, so 1.25 starts at 0.25 and -0.25 at 0.75. A one-shot
    // is held to its ends.
    double t = clip->loop ? normalizedTime - std::floor(normalizedTime)
                          : std::clamp(normalizedTime, 0.0, 1.0);
    played.state = name;
    played.time = t * length;
    // A one-shot placed at the end it is heading for has nothing left to play: 1 going forwards, 0
    // going backwards. It is still posed below, as is a clip of zero length.
    played.playing = length > 0 && (clip->loop || (speed >= 0 ? t < 1 : t > 0));
    // AdvanceLayer skips a layer during the frame it started in, so the starting pose is not
    // stepped past at once.
    played.startFrame = scene().clock().frameCount();
    ApplyPose(played);
}

void Animator::Stop(int layer) {
    if (layer >= 0 && static_cast<std::size_t>(layer) < layers_.size())
        layers_[static_cast<std::size_t>(layer)].playing = false;
}

std::string Animator::currentStateName(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return {};
    return layers_[static_cast<std::size_t>(layer)].state;
}

bool Animator::IsPlaying(int layer) const {
    return layer >= 0 && static_cast<std::size_t>(layer) < layers_.size() &&
           layers_[static_cast<std::size_t>(layer)].playing;
}

bool Animator::IsPlaying(const std::string& name) const {
    return std::any_of(layers_.begin(), layers_.end(),
                       [&](const Layer& layer) { return layer.playing && layer.state == name; });
}

// A layer that does not exist gives 0, but an existing layer whose clip is unknown or has no
// length gives 1, as if finished.
double Animator::normalizedTime(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return 0;
    const Layer& shown = layers_[static_cast<std::size_t>(layer)];
    const AnimationClip* clip = Clip(shown.state);
    double length = clip ? clip->length() : 0;
    return length > 0 ? shown.time / length : 1.0;
}

void Animator::Advance(double dt) {
    // Posed in layer order even when only a lower layer moved, so the higher ones keep winning.
    bool moved = false;
    // AdvanceLayer stands on the left of || so that it runs for every layer; the other way round,
    // the first layer to move would keep the later ones from advancing.
    for (Layer& layer : layers_) moved = AdvanceLayer(layer, dt) || moved;
    if (!moved) return;
    for (const Layer& layer : layers_)
        if (!layer.state.empty()) ApplyPose(layer);
}

bool Animator::AdvanceLayer(Layer& layer, double dt) {
    if (!layer.playing || layer.startFrame == scene().clock().frameCount()) return false;
    const AnimationClip* clip = Clip(layer.state);
    double length = clip ? clip->length() : 0;
    // An unknown state counts as length 0 and stops here, so clip is not null below.
    if (length <= 0) {
        layer.playing = false;
        return false;
    }
    double step = dt * speed;
    layer.time += step;
    if (clip->loop) {
        // fmod keeps the sign of the time, so playing backwards needs the extra length: with a
        // length of 2, -0.5 becomes 1.5.
        layer.time = std::fmod(layer.time, length);
        if (layer.time < 0) layer.time += length;
    } else if ((step > 0 && layer.time + kTimeTolerance >= length) ||
               (step < 0 && layer.time <= kTimeTolerance)) {
        layer.time = std::clamp(layer.time, 0.0, length);
        // The layer stops but still reports that it moved, so Advance applies the final pose.
        layer.playing = false;
    }
    return true;
}

void Animator::ApplyPose(const Layer& layer) {
    const AnimationClip* clip = Clip(layer.state);
    if (!clip) return;
    for (const AnimationTrack& track : clip->tracks)
        if (!track.keys.empty()) ApplyTrack(track, layer.time);
}

void Animator::ApplyTrack(const AnimationTrack& track, double time) {
    glm::vec3 value = track.ValueAt(time);
    Transform& own = transform();
    switch (track.property) {
        case TrackProperty::LocalPosition:
            own.SetLocalPosition(value);
            break;
        case TrackProperty::LocalScale:
            own.SetLocalScale(value);
            break;
        case TrackProperty::LocalRotation:
            // The blend was done on the Euler angles, one by one, before this conversion. A track
            // from 350 to 10 therefore runs down through 180 instead of taking the short way
            // round.
            own.SetLocalRotation(Transform::EulerToQuat(value));
            break;
        case TrackProperty::Float:
            // A channel with no setter is ignored. FloatTween puts its number in all three
            // components, so x is enough.
            if (auto it = floats_.find(track.channel); it != floats_.end() && it->second)
                it->second(value.x);
            break;
    }
}

void Animator::OnEnable() {
    scene().GetSystem<AnimatorSystem>().Enrol(*this);
    // OnDisable leaves the layers as they are. This form of Play skips the check for a state
    // already running, so each enabling restarts the default state from 0.
    if (!defaultState.empty()) Play(defaultState, 0, 0);
}

void Animator::OnDisable() {
    scene().GetSystem<AnimatorSystem>().Withdraw(*this);
}

}  // namespace engine

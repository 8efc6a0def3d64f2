/*
 * Builds keyframe tracks and samples them at a given time. Tween and FloatTween make a two-key
 * track and Then extends it at the end, while ValueAt blends the two keys around the asked time.
 * ValueAt uses a binary search, so the keys must be in time order; SortKeys restores that for
 * tracks filled by hand.
 */
#include "engine/present/animation_track.h"

#include <algorithm>

namespace engine {

AnimationTrack AnimationTrack::Tween(TrackProperty property, const glm::vec3& from,
                                     const glm::vec3& to, double duration, Ease ease,
                                     double delay) {
    AnimationTrack track;
    track.property = property;
    // ValueAt reads the ease of the later key in a pair, so the curve sits on the end key. A delay
    // of 0.5 and a duration of 2 give keys at 0.5 and 2.5; before 0.5 the track holds "from".
    track.keys = {{delay, from, Ease::Linear}, {delay + std::max(0.0, duration), to, ease}};
    return track;
}

AnimationTrack AnimationTrack::FloatTween(std::string channel, float from, float to,
                                          double duration, Ease ease, double delay) {
    AnimationTrack track =
        Tween(TrackProperty::Float, glm::vec3(from), glm::vec3(to), duration, ease, delay);
    track.channel = std::move(channel);
    return track;
}

AnimationTrack& AnimationTrack::Then(const glm::vec3& to, double duration, Ease ease) {
    keys.push_back({length() + std::max(0.0, duration), to, ease});
    return *this;
}

void AnimationTrack::SortKeys() {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

glm::vec3 AnimationTrack::ValueAt(double time) const {
    if (keys.empty()) return glm::vec3(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave a time strictly between the first and last key, so "next" has a
    // key before it and is not end().
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    double span = b.time - a.time;
    // With keys at 1 and 3, time 1.5 gives 0.25 before easing. Back curves can push t outside 0 to
    // 1, so the value may overshoot.
    double t = span > 0 ? ApplyEase(b.ease, (time - a.time) / span) : 1.0;
    return a.value + (b.value - a.value) * static_cast<float>(t);
}

}  // namespace engine

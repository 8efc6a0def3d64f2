#pragma once
// One animated property of an animation clip: keyframes in time, each with the ease of the
// stretch that arrives at it. Before the first key the track holds the first value, after the
// last key the last value. Positions, scales and rotations are local; rotations are Euler
// degrees; a Float track drives the named float channel bound on the animator (an alpha, say)
// and uses the x of its values.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/present/ease.h"

namespace engine {

enum class TrackProperty { LocalPosition, LocalScale, LocalRotation, Float };

struct Keyframe {
    double time = 0;
    glm::vec3 value{0};
    Ease ease = Ease::Linear;
};

class AnimationTrack {
public:
    TrackProperty property = TrackProperty::LocalPosition;
    std::string channel;  // Float tracks only
    std::vector<Keyframe> keys;

    // A track that holds from, then goes to `to` over duration, starting after delay.
    static AnimationTrack Tween(TrackProperty property, const glm::vec3& from, const glm::vec3& to,
                                double duration, Ease ease = Ease::OutQuad, double delay = 0);
    static AnimationTrack FloatTween(std::string channel, float from, float to, double duration,
                                     Ease ease = Ease::OutQuad, double delay = 0);
    // Appends a stretch that goes on from the last key to `to` over duration.
    AnimationTrack& Then(const glm::vec3& to, double duration, Ease ease = Ease::OutQuad);

    void SortKeys();
    double length() const { return keys.empty() ? 0.0 : keys.back().time; }
    glm::vec3 ValueAt(double time) const;
};

}  // namespace engine

#pragma once
// The motion of one animator state: tracks played together, once or looping. Its length is
// that of its longest track.

#include <algorithm>
#include <vector>

#include "engine/present/animation_track.h"

namespace engine {

struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    bool loop = false;

    double length() const {
        double longest = 0;
        for (const AnimationTrack& track : tracks) longest = std::max(longest, track.length());
        return longest;
    }
};

}  // namespace engine

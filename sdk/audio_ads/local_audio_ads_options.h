#pragma once
// How the local audio-ad stand-in behaves: how long it takes to start, whether it starts at all,
// how long a spot plays and how long the next one takes to load. Read from the config
// ("ads.audio.*"); a negative time reads as 0.

#include "engine/io/settings.h"

namespace sdk {

struct LocalAudioAdsOptions {
    double initializeDelay = 1.0;
    // False: the SDK never reports itself started, so no ad unit is made.
    bool starts = true;
    // Whether a spot is loaded at all (the availability a test or the runner steers).
    bool fill = true;
    double spotLength = 6.0;
    double loadDelay = 2.0;

    static LocalAudioAdsOptions FromSettings(const engine::Settings& settings);
};

}  // namespace sdk

#include "sdk/audio_ads/local_audio_ads_options.h"

#include <algorithm>

namespace sdk {

namespace {

double NonNegative(double seconds) { return std::max(seconds, 0.0); }

}  // namespace

LocalAudioAdsOptions LocalAudioAdsOptions::FromSettings(const engine::Settings& settings) {
    // Each default is read from this object before its field is overwritten, so defaults are
    // changed in the header alone. A spotLength of -3 comes out as 0.
    LocalAudioAdsOptions options;
    options.initializeDelay =
        NonNegative(settings.GetDouble("ads.audio.initializeDelay", options.initializeDelay));
    options.starts = settings.GetBool("ads.audio.starts", options.starts);
    options.fill = settings.GetBool("ads.audio.fill", options.fill);
    options.spotLength = NonNegative(settings.GetDouble("ads.audio.spotLength", options.spotLength));
    options.loadDelay = NonNegative(settings.GetDouble("ads.audio.loadDelay", options.loadDelay));
    return options;
}

}  // namespace sdk

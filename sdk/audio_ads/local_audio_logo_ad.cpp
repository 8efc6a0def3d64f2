/*
 * Takes one ad unit round a cycle of loading, available, playing and loading again. Tick ends the
 * waits by comparing times, while Show moves from available to playing. loadedAt_ holds a value
 * only while a load is pending.
 */
#include "sdk/audio_ads/local_audio_logo_ad.h"

namespace sdk {

LocalAudioLogoAd::LocalAudioLogoAd(const LocalAudioAdsOptions& options, double now)
    : options_(options), lastTick_(now) {
    StartLoading(now);
}

void LocalAudioLogoAd::StartLoading(double now) {
    loadedAt_.reset();
    if (options_.fill) loadedAt_ = now + options_.loadDelay;
}

void LocalAudioLogoAd::SetAvailable(bool available) {
    if (available_ == available) return;
    available_ = available;
    if (listener_.onAvailabilityChanged) listener_.onAvailabilityChanged(available);
}

void LocalAudioLogoAd::Show() {
    if (!available_ || spot_) return;
    SetAvailable(false);
    spot_ = AudioSpot{++spotsPlayed_, logo_, 0, options_.spotLength};
    if (listener_.onShow) listener_.onShow();
}

void LocalAudioLogoAd::Tick(double now) {
    const double step = now - lastTick_;
    lastTick_ = now;
    // lastTick_ has already moved on, so paused time is not added at once on resuming. A load due
    // at 12, paused while the clock goes from 10 to 15, becomes due at 17.
    if (paused_) {
        // A paused app hears nothing: the spot and the load wait.
        if (loadedAt_) *loadedAt_ += step;
        return;
    }
    if (spot_) {
        spot_->elapsed += step;
        if (spot_->elapsed < spot_->length) return;
        spot_.reset();
        if (listener_.onClose) listener_.onClose();
        StartLoading(now);
    }
    if (loadedAt_ && now >= *loadedAt_) {
        loadedAt_.reset();
        SetAvailable(true);
    }
}

void LocalAudioLogoAd::SetFill(bool fill) {
    if (options_.fill == fill) return;
    options_.fill = fill;
    // Turning fill off drops a pending load or an available spot, but one already playing runs on
    // to its end.
    if (!fill) {
        loadedAt_.reset();
        SetAvailable(false);
    } else if (!spot_ && !available_) {
        StartLoading(lastTick_);
    }
}

void LocalAudioLogoAd::Click() {
    if (spot_ && listener_.onClick) listener_.onClick();
}

}  // namespace sdk

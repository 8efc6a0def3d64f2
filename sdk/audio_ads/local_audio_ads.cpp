/*
 * Runs a pretend audio-ad SDK on the time handed to Tick. Tick first finishes a pending start and
 * calls the waiting handlers, then moves each unit on. Units hold their own copy of the options
 * and the pause state, so changes to either are passed on to them here.
 */
#include "sdk/audio_ads/local_audio_ads.h"

namespace sdk {

LocalAudioAds::LocalAudioAds(LocalAudioAdsOptions options) : options_(options) {}

void LocalAudioAds::AddInitializationFinished(std::function<void()> handler) {
    if (handler) initializationFinished_.push_back(std::move(handler));
}

void LocalAudioAds::Initialize(const std::string& appKey, const std::string& storeId) {
    if (initialized_ || initializeAt_ || !options_.starts) return;
    // Counted from the last Tick: asked at 10 with a delay of 1, the start finishes at the first
    // Tick at 11 or later.
    initializeAt_ = now_ + options_.initializeDelay;
}

std::shared_ptr<IAudioLogoAd> LocalAudioAds::CreateAudioLogoAd() {
    auto unit = std::make_shared<LocalAudioLogoAd>(options_, now_);
    unit->SetPaused(paused_);
    units_.push_back(unit);
    return unit;
}

void LocalAudioAds::OnApplicationPause(bool paused) {
    paused_ = paused;
    for (const auto& unit : units_) unit->SetPaused(paused);
}

void LocalAudioAds::Tick(double now) {
    now_ = now;
    if (initializeAt_ && now >= *initializeAt_) {
        initializeAt_.reset();
        initialized_ = true;
        // A handler may add another; run the ones there now.
        auto handlers = initializationFinished_;
        for (const auto& handler : handlers) handler();
    }
    // Goes over a copy, as a listener may create a unit and so grow units_ during the loop.
    for (const auto& unit : std::vector(units_)) unit->Tick(now);
}

void LocalAudioAds::SetFill(bool fill) {
    options_.fill = fill;
    for (const auto& unit : units_) unit->SetFill(fill);
}

void LocalAudioAds::ClickLogo() {
    for (const auto& unit : units_) unit->Click();
}

std::optional<AudioSpot> LocalAudioAds::spot() const {
    for (const auto& unit : units_)
        if (unit->spot()) return unit->spot();
    return std::nullopt;
}

}  // namespace sdk

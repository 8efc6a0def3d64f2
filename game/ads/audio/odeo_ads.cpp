/*
 * Plays audio spots through an SDK wrapped in a recorder. OnStart initializes it, its finished
 * event leads to the logo ad unit being made, and from then on OnFrame polls: once ads are
 * allowed, the pacing has run out, sound is on and the unit has an ad, a spot starts. The unit's
 * show, close and click events go to LogManager. Pacing compares the wall clock with the last
 * spot, the last request without a unit and the ad manager's last full-screen ad.
 */
#include "game/ads/audio/odeo_ads.h"

#include <chrono>
#include <limits>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/log_manager.h"
#include "game/flow/wiring.h"
#include "sdk/analytics/analytics_sdks.h"
#include "sdk/audio_ads/local_audio_ads.h"
#include "sdk/audio_ads/local_audio_ads_driver.h"
#include "sdk/audio_ads/local_audio_ads_options.h"
#include "sdk/audio_ads/recording_audio_ads.h"

namespace game {

namespace {

double SecondsBetween(engine::WallTime from, engine::WallTime to) {
    // The earliest time stands for "never": any span from it is long enough.
    if (from == engine::WallTime::min()) return std::numeric_limits<double>::infinity();
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

void OdeoAds::OnStart() {
    Initialize(false);
    // Counts the start as a spot, so the first real one waits the full adsShownInterval too.
    lastAdShownTime = time().WallNow();
}

std::shared_ptr<sdk::IAudioAdsSdk> OdeoAds::MakeSdk() {
    if (!audioAdsSdk) {
        auto standIn = std::make_shared<sdk::LocalAudioAds>(
            sdk::LocalAudioAdsOptions::FromSettings(scene().settings()));
        scene().GetSystem<sdk::LocalAudioAdsDriver>().Drive(standIn);
        audioAdsSdk = standIn;
    }
    return std::make_shared<sdk::RecordingAudioAds>(
        audioAdsSdk,
        scene().GetSystem<sdk::AnalyticsSdks>().EventFile(sdk::RecordingAudioAds::fileName));
}

void OdeoAds::Initialize(bool) {
    if (appKey.empty()) appKey = scene().settings().GetString("audioAds.appKey");
    recorded_ = MakeSdk();
    engine::ComponentRef<OdeoAds> self(this);
    // Registered before Initialize, so an SDK that finishes at once is still heard. The callback
    // holds a ComponentRef and looks the component up again, because the SDK may outlive it.
    recorded_->AddInitializationFinished([self] {
        if (OdeoAds* ads = self.Get()) ads->OnInitialized();
    });
    recorded_->Initialize(appKey, "");
    recorded_->SetLogLevel(sdk::AudioAdsLogLevel::Info);
}

void OdeoAds::OnInitialized() {
    engine::Log::Info("Audio ads initilaized");
    (void)recorded_->GetRegulationType();
    CreateAudioLogoAd();
}

void OdeoAds::CreateAudioLogoAd() {
    logoAdUnit = recorded_->CreateAudioLogoAd();
    // Without a unit logoAdUnit stays empty, and OnFrame then asks for nothing.
    if (!logoAdUnit) return;
    logoAdUnit->SetLogo(kLogo);
    engine::ComponentRef<OdeoAds> self(this);
    sdk::AudioLogoAdListener& listener = logoAdUnit->listener();
    listener.onAvailabilityChanged = [self](bool available) {
        if (OdeoAds* ads = self.Get()) ads->AdOnAvailabilityChanged(available);
    };
    listener.onShow = [self] {
        if (OdeoAds* ads = self.Get()) ads->OnShow();
    };
    listener.onClose = [self] {
        if (OdeoAds* ads = self.Get()) ads->OnClose();
    };
    listener.onClick = [self] {
        if (OdeoAds* ads = self.Get()) ads->OnClick();
    };
}

void OdeoAds::OnFrame() {
    // Sound comes last because IsSoundOn reports a missing _flow; that report appears only when a
    // spot is otherwise due, not on each frame.
    if (!AdsAllowed() || !IsEnoughTimeElapsed() || !IsSoundOn()) return;
    if (logoAdUnit && logoAdUnit->IsAdAvailable()) ShowAudioLogoAd();
}

bool OdeoAds::AdsAllowed() const {
    const AdManager* ads = AdManager::instance.Get();
    return ads && ads->enableAudioAds && ads->isAdsEnabled;
}

bool OdeoAds::IsSoundOn() {
    LevelFlow* flow = _flow.Get();
    if (!flow) return Unwired("OdeoAds", "_flow", "no audio ad plays");
    return flow->soundOn().Value();
}

// All comparisons are strict. With the defaults, a spot started at 12:00:00 and a full-screen ad
// that ended at 12:00:50 hold the next spot back until just after 12:01:05: the 60 s are over at
// 12:01:00, but the 15 s are not. An untouched lastRequestTime gives an infinite span and so
// passes.
bool OdeoAds::IsEnoughTimeElapsed() {
    const engine::WallTime now = time().WallNow();
    if (!(SecondsBetween(lastAdShownTime, now) > adsShownInterval)) return false;
    const AdManager* ads = AdManager::instance.Get();
    if (ads && !(SecondsBetween(ads->lastAdShownTime, now) > minSecondAfterLastAd)) return false;
    return SecondsBetween(lastRequestTime, now) > requestTimeOut;
}

void OdeoAds::ShowAudioLogoAd() {
    if (logoAdUnit) {
        engine::Log::Info("Audio Ad available");
        // Stamped at the start of the spot and before Show, so the interval includes the spot's
        // own length and the next frame cannot start another.
        lastAdShownTime = time().WallNow();
        logoAdUnit->Show();
    } else {
        engine::Log::Info("Audio Ad is not available");
        lastRequestTime = time().WallNow();
    }
}

void OdeoAds::OnShow() {
    if (LogManager* hub = LogManager::instance.Get())
        hub->LogAd(Enums::AdType::audioInter, Enums::AdAction::show, kPlacement);
}

void OdeoAds::OnClose() {
    if (LogManager* hub = LogManager::instance.Get())
        hub->LogAd(Enums::AdType::audioInter, Enums::AdAction::closed, kPlacement);
}

void OdeoAds::OnClick() {
    if (LogManager* hub = LogManager::instance.Get())
        hub->LogAd(Enums::AdType::audioInter, Enums::AdAction::clicked, kPlacement);
}

void OdeoAds::AdOnAvailabilityChanged(bool isAdAvailable) {
    engine::Log::Info("Audio ad availability: " + std::string(isAdAvailable ? "True" : "False"));
}

void OdeoAds::OnAppPause(bool paused) {
    // recorded_ is empty until Initialize has run, and a pause may come before that.
    if (recorded_) recorded_->OnApplicationPause(paused);
}

}  // namespace game

/*
 * Wraps an audio-ad SDK and writes a line for each call and event it passes on. Calls are written
 * first and forwarded next, so events that a call sets off follow its line; GetRegulationType asks
 * first because its line holds the answer. Units made here share the same writer, which puts their
 * lines in the same sink.
 */
#include "sdk/audio_ads/recording_audio_ads.h"

#include "sdk/audio_ads/recording_audio_logo_ad.h"

namespace sdk {

namespace {

const char* LevelName(AudioAdsLogLevel level) {
    switch (level) {
        case AudioAdsLogLevel::Debug: return "Debug";
        case AudioAdsLogLevel::Info: return "Info";
        case AudioAdsLogLevel::Warning: return "Warning";
        case AudioAdsLogLevel::Error: return "Error";
    }
    return "";
}

const char* RegulationName(AudioAdsRegulationType type) {
    switch (type) {
        case AudioAdsRegulationType::Undefined: return "Undefined";
        case AudioAdsRegulationType::None: return "None";
        case AudioAdsRegulationType::Gdpr: return "Gdpr";
        case AudioAdsRegulationType::Ccpa: return "Ccpa";
    }
    return "";
}

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

RecordingAudioAds::RecordingAudioAds(std::shared_ptr<IAudioAdsSdk> sdk, LineSink sink)
    : sdk_(std::move(sdk)), writer_(std::make_shared<EventLineWriter>(std::move(sink))) {}

bool RecordingAudioAds::IsAppKeyForm(const std::string& appKey) {
    if (appKey.size() != 36) return false;
    for (std::size_t i = 0; i < appKey.size(); ++i) {
        // The four dashes close groups of 8, 4, 4 and 4: index 8, then 8+1+4 = 13, 18 and 23,
        // which leaves indices 24 to 35 for the last 12 digits.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? appKey[i] != '-' : !IsLowerHex(appKey[i])) return false;
    }
    return true;
}

void RecordingAudioAds::AddInitializationFinished(std::function<void()> handler) {
    writer_->Write("AddInitializationFinished");
    // Captures the writer rather than this object, so the event can be written even after this
    // wrapper is gone. An empty handler is still wrapped and registered, for the line's sake.
    sdk_->AddInitializationFinished([writer = writer_, handler = std::move(handler)] {
        writer->WriteEvent("initializationFinished");
        if (handler) handler();
    });
}

void RecordingAudioAds::Initialize(const std::string& appKey, const std::string& storeId) {
    writer_->Write("Initialize", {{"appKeyForm", IsAppKeyForm(appKey)}, {"storeId", storeId}});
    sdk_->Initialize(appKey, storeId);
}

void RecordingAudioAds::SetLogLevel(AudioAdsLogLevel level) {
    writer_->Write("SetLogLevel", {{"level", LevelName(level)}});
    sdk_->SetLogLevel(level);
}

AudioAdsRegulationType RecordingAudioAds::GetRegulationType() {
    AudioAdsRegulationType type = sdk_->GetRegulationType();
    writer_->Write("GetRegulationType", {{"result", RegulationName(type)}});
    return type;
}

std::shared_ptr<IAudioLogoAd> RecordingAudioAds::CreateAudioLogoAd() {
    writer_->Write("CreateAudioLogoAd");
    std::shared_ptr<IAudioLogoAd> unit = sdk_->CreateAudioLogoAd();
    // The wrapper's constructor uses the unit's listener at once, so a null one must stop here.
    if (!unit) return nullptr;
    return std::make_shared<RecordingAudioLogoAd>(std::move(unit), writer_);
}

void RecordingAudioAds::OnApplicationPause(bool paused) {
    writer_->Write("OnApplicationPause", {{"paused", paused}});
    sdk_->OnApplicationPause(paused);
}

}  // namespace sdk

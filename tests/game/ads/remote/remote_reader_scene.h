#pragma once
// A scene for the remote configuration readers: the logging hub, the ad manager's object with
// its audio ads and one reader, and the in-game countdown on an object of its own. The analytics
// SDKs are the offline stand-ins, handed the remote values given; their deliveries run on the
// scene's main-thread queue. The readers' tests and their fuzz target play on it.

#include <memory>
#include <ostream>
#include <string>

#include "engine/scene/scene.h"
#include "engine/storage/json.h"
#include "game/ads/ad_manager.h"
#include "game/ads/audio/odeo_ads.h"
#include "game/ads/countdown/ingame_ads.h"
#include "game/ads/remote/bb_remote_config.h"
#include "game/ads/remote/ga_ab_manager.h"
#include "game/ads/remote/ga_remote_config.h"
#include "game/analytics/log_manager.h"
#include "sdk/analytics/analytics_sdks.h"
#include "sdk/analytics/custom_event_analytics_stand_in.h"
#include "sdk/analytics/event_line_writer.h"
#include "sdk/analytics/progression_analytics_stand_in.h"

namespace game::testing_remote {

enum class Reader { ByteBrew, GameAnalytics, AbManager };

inline const char* NameOf(Reader reader) {
    switch (reader) {
        case Reader::ByteBrew: return "BB_RemoteConfig";
        case Reader::GameAnalytics: return "GA_RemoteConfig";
        case Reader::AbManager: return "GA_AB_Manager";
    }
    return "";
}

// The values the ad components hold.
struct AdValues {
    int adsShownInterval = 30;
    bool inGameAdsEnabled = false;
    int inAdsInterval = 100;
    bool enableAudioAds = false;
    int audioAdsInterval = 60;

    bool operator==(const AdValues&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const AdValues& v) {
    return out << "{adsShownInterval " << v.adsShownInterval << ", inGameAdsEnabled "
               << v.inGameAdsEnabled << ", inAdsInterval " << v.inAdsInterval
               << ", enableAudioAds " << v.enableAudioAds << ", audioAdsInterval "
               << v.audioAdsInterval << "}";
}

class RemoteReaderScene {
public:
    // `remoteValues`: the remote configuration, a JSON object of texts by key.
    // `customEvents`: put in place of the custom-event SDK's stand-in when given.
    RemoteReaderScene(Reader reader, const engine::Json& remoteValues,
                      std::shared_ptr<sdk::ICustomEventAnalytics> customEvents = nullptr) {
        auto& sdks = scene.GetSystem<sdk::AnalyticsSdks>();
        sdk::RemoteConfigSource source(engine::ToJsonText(remoteValues), {});
        sdk::Poster post = [this](std::function<void()> work) {
            scene.mainThread().Post(std::move(work));
        };
        sdks.Use(std::static_pointer_cast<sdk::IProgressionAnalytics>(
            std::make_shared<sdk::ProgressionAnalyticsStandIn>(sdk::EventLineWriter::Discarding(),
                                                               source, post)));
        if (!customEvents)
            customEvents = std::make_shared<sdk::CustomEventAnalyticsStandIn>(
                sdk::EventLineWriter::Discarding(), source, post);
        sdks.Use(customEvents);

        scene.CreateObject("LogManager").AddComponent<LogManager>();
        engine::GameObject& adObject = scene.CreateObject("AdManager");
        ads = &adObject.AddComponent<AdManager>();
        audio = &adObject.AddComponent<OdeoAds>();
        switch (reader) {
            case Reader::ByteBrew: adObject.AddComponent<BB_RemoteConfig>(); break;
            case Reader::GameAnalytics: adObject.AddComponent<GA_RemoteConfig>(); break;
            case Reader::AbManager: adObject.AddComponent<GA_AB_Manager>(); break;
        }
        countdown = &scene.CreateObject("Screen").AddComponent<IngameAds>();
        scene.Load();
    }

    // Sets the ad components' values, before the remote values arrive.
    void Preset(bool countdownOn, bool audioOn) {
        ads->inGameAdsEnabled.SetValue(countdownOn);
        ads->enableAudioAds = audioOn;
    }
    AdValues Values() const {
        return {ads->adsShownInterval, ads->inGameAdsEnabled.Value(), countdown->inAdsInterval,
                ads->enableAudioAds, audio->adsShownInterval};
    }
    // Frames of a quarter second (exact in binary, so times add up exactly).
    void Run(double seconds) { scene.Advance(seconds, 0.25); }

    engine::Scene scene;
    AdManager* ads = nullptr;
    OdeoAds* audio = nullptr;
    IngameAds* countdown = nullptr;
};

}  // namespace game::testing_remote

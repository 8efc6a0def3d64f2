#pragma once
// The scene's four analytics SDKs, shared by the logging hub's back-ends and the remote
// configuration readers. Unless another SDK has been put in place with Use(), each one is an
// offline stand-in made on first use: it writes its calls to its own file in the data folder's
// "analytics/" directory (nowhere when the scene has no data folder), takes its remote
// configuration from the data folder and the config, and delivers its events on the main thread.
// The two that subscribe to ad impressions listen to the scene's AdImpressionFeed.
// Every line a stand-in writes to its file carries the wall-clock time, the game time and this
// launch's session id (LineStamp).

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/scene_system.h"
#include "sdk/ads_mediation/ads_mediation_events.h"
#include "sdk/analytics/event_line_writer.h"
#include "sdk/analytics/i_app_events.h"
#include "sdk/analytics/i_custom_event_analytics.h"
#include "sdk/analytics/i_install_attribution.h"
#include "sdk/analytics/i_progression_analytics.h"
#include "sdk/analytics/line_stamp.h"
#include "sdk/analytics/remote_config_feed.h"
#include "sdk/analytics/remote_config_source.h"

namespace sdk {

class CustomEventAnalyticsStandIn;
class ProgressionAnalyticsStandIn;

class AnalyticsSdks : public engine::SceneSystem {
public:
    explicit AnalyticsSdks(engine::Scene& scene);
    ~AnalyticsSdks() override;

    std::shared_ptr<IProgressionAnalytics> progression();
    std::shared_ptr<IAppEvents> appEvents();
    std::shared_ptr<ICustomEventAnalytics> customEvents();
    std::shared_ptr<IInstallAttribution> attribution();

    // Puts another SDK in place (a test double, or a binding to a real SDK); back-ends made
    // afterwards use it.
    void Use(std::shared_ptr<IProgressionAnalytics> sdk) { progression_ = std::move(sdk); }
    void Use(std::shared_ptr<IAppEvents> sdk) { appEvents_ = std::move(sdk); }
    void Use(std::shared_ptr<ICustomEventAnalytics> sdk) { customEvents_ = std::move(sdk); }
    void Use(std::shared_ptr<IInstallAttribution> sdk) { attribution_ = std::move(sdk); }

    // A stamped line file in the data folder (for the analytics and the ad-mediation stand-ins);
    // without a data folder the lines go nowhere.
    LineSink EventFile(const char* fileName) const;
    // The launch's id in every stamped line: by default the moment the SDKs came up. A front-end
    // whose clock repeats across launches (a fixed test clock) hands in its own, before the
    // first line is written.
    const std::string& sessionId() const { return sessionId_; }
    void SetSessionId(std::string id) { sessionId_ = std::move(id); }
    // The remote side changes one value of the remote configuration (a text, or none to remove
    // the key): kept in the data folder's remote configuration file, then the stand-ins made here
    // fetch again and tell their update handlers. An SDK put in place with Use() is not told.
    void ChangeRemoteConfig(const std::string& key, const std::optional<std::string>& value);
    // The remote configuration's value of a key, as the stand-ins hand it out once fetched.
    std::optional<std::string> RemoteConfigValue(const std::string& key) { return RemoteConfig().Find(key); }

    // Off the main thread the stamp reads the clock as this last saw it.
    void Frame(engine::Scene& scene) override { SnapshotClock(); }

private:
    // The clock the stamps read; shared, since a stand-in may write after the scene has gone.
    struct StampClock;

    LineStamp Stamp() const;
    void SnapshotClock() const;
    // Read from the data folder once, for every stand-in that hands out remote values, so a
    // file that cannot be used is reported once.
    RemoteConfigSource& RemoteConfig();
    Poster MainThreadPoster() const;
    std::shared_ptr<AdImpressionEvent> AdImpressions() const;

    engine::Scene& scene_;
    std::shared_ptr<StampClock> stampClock_;
    std::string sessionId_;
    std::shared_ptr<IProgressionAnalytics> progression_;
    std::shared_ptr<IAppEvents> appEvents_;
    std::shared_ptr<ICustomEventAnalytics> customEvents_;
    std::shared_ptr<IInstallAttribution> attribution_;
    std::optional<RemoteConfigSource> remoteConfig_;
    // The stand-ins made here, told when the remote configuration changes.
    std::weak_ptr<ProgressionAnalyticsStandIn> progressionStandIn_;
    std::weak_ptr<CustomEventAnalyticsStandIn> customEventsStandIn_;
};

}  // namespace sdk

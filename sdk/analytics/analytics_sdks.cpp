#include "sdk/analytics/analytics_sdks.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/io/data_folder.h"
#include "sdk/ads_mediation/ad_impression_feed.h"
#include "sdk/analytics/app_events_stand_in.h"
#include "sdk/analytics/custom_event_analytics_stand_in.h"
#include "sdk/analytics/install_attribution_stand_in.h"
#include "sdk/analytics/progression_analytics_stand_in.h"

namespace sdk {

// On the main thread a stamp reads the scene's clock; elsewhere (an SDK's own delivery thread)
// the moment the clock last showed at a frame, so no thread reads the clock while it moves.
struct AnalyticsSdks::StampClock {
    // Guards the clock pointer, and is held while the clock is read, so the destructor cannot
    // clear it halfway through a read.
    std::mutex mutex;
    const engine::Clock* clock = nullptr;
    // Taken at construction: the thread that creates AnalyticsSdks counts as the main one.
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<engine::WallTime::rep> wallSnapshot{0};
    std::atomic<double> gameTimeSnapshot{0};

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }
    engine::WallTime WallNow() {
        std::lock_guard lock(mutex);
        if (clock && OnMainThread()) return clock->WallNow();
        // The snapshot is a bare tick count, so it must be rebuilt with the same duration type it
        // was counted in.
        return engine::WallTime(engine::WallTime::duration(wallSnapshot.load()));
    }
    double GameTime() {
        std::lock_guard lock(mutex);
        if (clock && OnMainThread()) return clock->time();
        return gameTimeSnapshot.load();
    }
};

AnalyticsSdks::AnalyticsSdks(engine::Scene& scene)
    : scene_(scene), stampClock_(std::make_shared<StampClock>()) {
    stampClock_->clock = &scene_.clock();
    // Fills the snapshots before any stamp exists; otherwise another thread could stamp a line
    // with time 0.
    SnapshotClock();
    // One id per launch: the moment the scene's SDKs came up.
    sessionId_ = LineStamp::IsoUtcMillis(scene_.clock().WallNow());
}

// Sinks may still hold the stamp clock after this object is gone. With the pointer cleared, they
// fall back to the last snapshot on every thread.
AnalyticsSdks::~AnalyticsSdks() {
    std::lock_guard lock(stampClock_->mutex);
    stampClock_->clock = nullptr;
}

// Reads the scene's clock directly, so it belongs on the thread that moves the clock.
void AnalyticsSdks::SnapshotClock() const {
    stampClock_->wallSnapshot = scene_.clock().WallNow().time_since_epoch().count();
    stampClock_->gameTimeSnapshot = scene_.clock().time();
}

LineStamp AnalyticsSdks::Stamp() const {
    LineStamp stamp;
    // Captures the shared clock rather than this, so a stamp stays usable after AnalyticsSdks is
    // destroyed.
    stamp.wallNow = [clock = stampClock_] { return clock->WallNow(); };
    stamp.gameTime = [clock = stampClock_] { return clock->GameTime(); };
    stamp.sessionId = sessionId_;
    return stamp;
}

std::shared_ptr<IProgressionAnalytics> AnalyticsSdks::progression() {
    if (!progression_) {
        auto standIn = std::make_shared<ProgressionAnalyticsStandIn>(
            EventFile(ProgressionAnalyticsStandIn::fileName), RemoteConfig(), MainThreadPoster(),
            AdImpressions());
        // Must come before the move below, which leaves standIn empty.
        progressionStandIn_ = standIn;
        progression_ = std::move(standIn);
    }
    return progression_;
}

std::shared_ptr<IAppEvents> AnalyticsSdks::appEvents() {
    if (!appEvents_)
        appEvents_ = std::make_shared<AppEventsStandIn>(EventFile(AppEventsStandIn::fileName),
                                                        MainThreadPoster());
    return appEvents_;
}

std::shared_ptr<ICustomEventAnalytics> AnalyticsSdks::customEvents() {
    if (!customEvents_) {
        auto standIn = std::make_shared<CustomEventAnalyticsStandIn>(
            EventFile(CustomEventAnalyticsStandIn::fileName), RemoteConfig(), MainThreadPoster());
        customEventsStandIn_ = standIn;
        customEvents_ = std::move(standIn);
    }
    return customEvents_;
}

std::shared_ptr<IInstallAttribution> AnalyticsSdks::attribution() {
    if (!attribution_)
        attribution_ = std::make_shared<InstallAttributionStandIn>(
            EventFile(InstallAttributionStandIn::fileName), AdImpressions());
    return attribution_;
}

LineSink AnalyticsSdks::EventFile(const char* fileName) const {
    const engine::DataFolder* folder = scene_.dataFolder();
    if (!folder) return EventLineWriter::Discarding();
    auto path = folder->File(fileName);
    if (!path) return EventLineWriter::Discarding();
    return LineStamp::Stamped(EventLineWriter::AppendingTo(*path), Stamp());
}

RemoteConfigSource& AnalyticsSdks::RemoteConfig() {
    if (!remoteConfig_) remoteConfig_ = RemoteConfigSource::Load(scene_.dataFolder(), scene_.settings());
    return *remoteConfig_;
}

// An empty value removes the key. Without a data folder the change lasts only as long as the
// source in memory.
void AnalyticsSdks::ChangeRemoteConfig(const std::string& key,
                                       const std::optional<std::string>& value) {
    RemoteConfigSource& source = RemoteConfig();
    if (value)
        source.Set(key, *value);
    else
        source.Unset(key);
    if (const engine::DataFolder* folder = scene_.dataFolder())
        folder->WriteFile(RemoteConfigSource::fileName, source.FileText());
    // Only a stand-in still in use hands out the source's values. The custom-event SDK first,
    // as at start-up, where its values arrive first.
    if (auto standIn = customEventsStandIn_.lock(); standIn && standIn == customEvents_)
        standIn->RefetchRemoteConfig();
    if (auto standIn = progressionStandIn_.lock(); standIn && standIn == progression_)
        standIn->RefetchRemoteConfig();
}

Poster AnalyticsSdks::MainThreadPoster() const {
    // The poster holds a plain pointer, so it must not be called once the scene's dispatcher is
    // gone.
    engine::MainThreadDispatcher* mainThread = &scene_.mainThread();
    return [mainThread](std::function<void()> work) { mainThread->Post(std::move(work)); };
}

std::shared_ptr<AdImpressionEvent> AnalyticsSdks::AdImpressions() const {
    return scene_.GetSystem<AdImpressionFeed>().impressions();
}

}  // namespace sdk

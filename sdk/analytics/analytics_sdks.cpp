#include "sdk/analytics/analytics_sdks.h"

#include "engine/io/data_folder.h"
#include "sdk/ads_mediation/ad_impression_feed.h"
#include "sdk/analytics/app_events_stand_in.h"
#include "sdk/analytics/custom_event_analytics_stand_in.h"
#include "sdk/analytics/install_attribution_stand_in.h"
#include "sdk/analytics/progression_analytics_stand_in.h"

namespace sdk {

AnalyticsSdks::AnalyticsSdks(engine::Scene& scene) : scene_(scene) {}

std::shared_ptr<IProgressionAnalytics> AnalyticsSdks::progression() {
    if (!progression_)
        progression_ = std::make_shared<ProgressionAnalyticsStandIn>(
            EventFile(ProgressionAnalyticsStandIn::fileName), RemoteConfig(), MainThreadPoster(),
            AdImpressions());
    return progression_;
}

std::shared_ptr<IAppEvents> AnalyticsSdks::appEvents() {
    if (!appEvents_)
        appEvents_ = std::make_shared<AppEventsStandIn>(EventFile(AppEventsStandIn::fileName),
                                                        MainThreadPoster());
    return appEvents_;
}

std::shared_ptr<ICustomEventAnalytics> AnalyticsSdks::customEvents() {
    if (!customEvents_)
        customEvents_ = std::make_shared<CustomEventAnalyticsStandIn>(
            EventFile(CustomEventAnalyticsStandIn::fileName), RemoteConfig(), MainThreadPoster());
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
    return EventLineWriter::AppendingTo(*path);
}

RemoteConfigSource AnalyticsSdks::RemoteConfig() const {
    return RemoteConfigSource::Load(scene_.dataFolder(), scene_.settings());
}

Poster AnalyticsSdks::MainThreadPoster() const {
    engine::MainThreadDispatcher* mainThread = &scene_.mainThread();
    return [mainThread](std::function<void()> work) { mainThread->Post(std::move(work)); };
}

std::shared_ptr<AdImpressionEvent> AnalyticsSdks::AdImpressions() const {
    return scene_.GetSystem<AdImpressionFeed>().impressions();
}

}  // namespace sdk

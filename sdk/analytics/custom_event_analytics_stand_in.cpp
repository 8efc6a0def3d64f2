#include "sdk/analytics/custom_event_analytics_stand_in.h"

namespace sdk {

CustomEventAnalyticsStandIn::CustomEventAnalyticsStandIn(LineSink sink,
                                                         RemoteConfigSource remoteConfig,
                                                         Poster post)
    : writer_(std::move(sink)), remoteConfig_(std::move(remoteConfig)), feed_(std::move(post)) {}

void CustomEventAnalyticsStandIn::Initialize() {
    writer_.Write("Initialize");
    // The exchange lets one caller through even if two threads initialize together. A repeated
    // call still leaves its line but does not mark the feed ready again.
    if (initialized_.exchange(true)) return;
    feed_.MarkReady();
}

bool CustomEventAnalyticsStandIn::IsInitialized() {
    bool initialized = initialized_;
    writer_.Write("IsInitialized", {{"result", initialized}});
    return initialized;
}

void CustomEventAnalyticsStandIn::NewCustomEvent(const std::string& name,
                                                 const std::string& value) {
    writer_.Write("NewCustomEvent", {{"name", name}, {"value", value}});
}

void CustomEventAnalyticsStandIn::NewProgressionEvent(ProgressionType type,
                                                      const std::string& environment,
                                                      const std::string& stage) {
    writer_.Write("NewProgressionEvent",
                  {{"type", ToString(type)}, {"environment", environment}, {"stage", stage}});
}

void CustomEventAnalyticsStandIn::TrackAdEvent(const std::string& placementType,
                                               const std::string& location) {
    writer_.Write("TrackAdEvent", {{"placementType", placementType}, {"location", location}});
}

RemoteConfigsHandlerId CustomEventAnalyticsStandIn::RegisterRemoteConfigsUpdated(
    RemoteConfigsHandler handler) {
    // The wrapper uses this object's writer, so the object must still exist when the feed runs it.
    RemoteConfigsHandlerId id = feed_.Subscribe([this, handler = std::move(handler)] {
        // Written before the handler runs, so lookups the handler makes come after the event in
        // the file. An empty handler still gets the event line.
        writer_.WriteEvent("RemoteConfigsUpdated");
        if (handler) handler();
    });
    // Written after subscribing because the id is not known until then.
    writer_.Write("RegisterRemoteConfigsUpdated", {{"handler", id}});
    return id;
}

void CustomEventAnalyticsStandIn::UnregisterRemoteConfigsUpdated(RemoteConfigsHandlerId id) {
    writer_.Write("UnregisterRemoteConfigsUpdated", {{"handler", id}});
    feed_.Unsubscribe(id);
}

std::string CustomEventAnalyticsStandIn::GetRemoteConfigValue(const std::string& key,
                                                              const std::string& defaultValue) {
    // Before the values have arrived the SDK answers with the default.
    std::string result = defaultValue;
    // With a default of "5" and a loaded value of "8", the answer is "5" until the feed is ready
    // and "8" afterwards; a key that is not found keeps "5".
    if (feed_.isReady()) result = remoteConfig_.Find(key).value_or(defaultValue);
    writer_.Write("GetRemoteConfigValue",
                  {{"key", key}, {"defaultValue", defaultValue}, {"result", result}});
    return result;
}

void CustomEventAnalyticsStandIn::StartPushNotifications() {
    writer_.Write("StartPushNotifications");
}

void CustomEventAnalyticsStandIn::RefetchRemoteConfig() {
    writer_.Write("RefetchRemoteConfig");
    if (initialized_) feed_.MarkReady();
}

}  // namespace sdk

#include "sdk/analytics/app_events_stand_in.h"

namespace sdk {

AppEventsStandIn::AppEventsStandIn(LineSink sink, Poster post)
    : writer_(std::move(sink)), post_(std::move(post)) {
    // With no poster given, the work runs at once on the calling thread.
    if (!post_) post_ = [](std::function<void()> work) { work(); };
}

bool AppEventsStandIn::IsInitialized() {
    bool initialized = initialized_;
    writer_.Write("IsInitialized", {{"result", initialized}});
    return initialized;
}

void AppEventsStandIn::Init(std::function<void()> onInitComplete,
                            std::function<void(bool isGameShown)> onHideGame) {
    writer_.Write("Init");
    // Set before the handler is posted, so a handler that asks IsInitialized gets true even when
    // it runs inline.
    initialized_ = true;
    if (onInitComplete) post_(std::move(onInitComplete));
}

void AppEventsStandIn::ActivateApp() {
    writer_.Write("ActivateApp");
}

void AppEventsStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                   const AppEventParameters& parameters) {
    // A missing sum is written as null, which keeps it apart from a sum of 0.
    engine::Json value = valueToSum ? engine::Json(*valueToSum) : engine::Json(nullptr);
    writer_.Write("LogAppEvent",
                  {{"name", name}, {"valueToSum", value}, {"parameters", ToJson(parameters)}});
}

engine::Json AppEventsStandIn::ToJson(const AppEventParameters& parameters) {
    engine::Json object = engine::Json::object();
    for (const auto& [key, parameter] : parameters)
        std::visit([&object, &name = key](const auto& value) { object[name] = value; }, parameter);
    return object;
}

}  // namespace sdk

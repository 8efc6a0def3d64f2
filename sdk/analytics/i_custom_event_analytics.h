#pragma once
// The custom-event analytics SDK as the game uses it: custom, progression and ad events,
// remote configuration and push notifications.

#include <string>
#include <string_view>

#include "sdk/analytics/remote_config_feed.h"

namespace sdk {

enum class ProgressionType { Started, Completed, Failed };

std::string_view ToString(ProgressionType type);

class ICustomEventAnalytics {
public:
    virtual ~ICustomEventAnalytics() = default;

    virtual void Initialize() = 0;
    // True once the library has finished initializing.
    virtual bool IsInitialized() = 0;

    virtual void NewCustomEvent(const std::string& name, const std::string& value) = 0;
    virtual void NewProgressionEvent(ProgressionType type, const std::string& environment,
                                     const std::string& stage) = 0;
    virtual void TrackAdEvent(const std::string& placementType, const std::string& location) = 0;

    virtual RemoteConfigsHandlerId RegisterRemoteConfigsUpdated(RemoteConfigsHandler handler) = 0;
    virtual void UnregisterRemoteConfigsUpdated(RemoteConfigsHandlerId id) = 0;
    // `defaultValue` when the key is not set.
    virtual std::string GetRemoteConfigValue(const std::string& key,
                                             const std::string& defaultValue) = 0;

    virtual void StartPushNotifications() = 0;
};

}  // namespace sdk

#pragma once
// The progression-analytics SDK as the game uses it: progression and business events, and
// remote configuration.

#include <string>
#include <string_view>

#include "sdk/analytics/remote_config_feed.h"

namespace sdk {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

std::string_view ToString(ProgressionStatus status);

class IProgressionAnalytics {
public:
    virtual ~IProgressionAnalytics() = default;

    virtual void Initialize() = 0;
    // Reports the ad-mediation SDK's ad-revenue (impression) events from now on.
    virtual void SubscribeAdImpressions() = 0;

    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02) = 0;
    // `amount` is in hundredths of the currency unit.
    virtual void AddBusinessEvent(const std::string& currency, int amount,
                                  const std::string& itemType, const std::string& itemId,
                                  const std::string& cartType) = 0;

    virtual RemoteConfigsHandlerId SubscribeRemoteConfigsUpdated(RemoteConfigsHandler handler) = 0;
    virtual void UnsubscribeRemoteConfigsUpdated(RemoteConfigsHandlerId id) = 0;
    // `defaultValue` when the key is not set.
    virtual std::string GetRemoteConfigValueAsText(const std::string& key,
                                                   const std::string& defaultValue) = 0;
};

}  // namespace sdk

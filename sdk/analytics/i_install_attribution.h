#pragma once
// The install-attribution SDK as the game uses it: an instance for the app's API key, connected
// once at start-up.

#include <string>
#include <string_view>

namespace sdk {

enum class AppStoreType { unspecified, googleplay, amazon, other };

std::string_view ToString(AppStoreType type);

class IAttributionInstance {
public:
    virtual ~IAttributionInstance() = default;

    virtual void SetAppStoreType(AppStoreType type) = 0;
    virtual void Connect() = 0;
    // Reports the ad-mediation SDK's ad-revenue (impression) events from now on.
    virtual void SubscribeAdImpressions() = 0;
};

class IInstallAttribution {
public:
    virtual ~IInstallAttribution() = default;

    // The instance for `apiKey`; the same one for every call with the same key.
    virtual IAttributionInstance& GetInstance(const std::string& apiKey) = 0;
};

}  // namespace sdk

#pragma once
// The platform's tracking-authorization service: whether it has a prompt that asks the player
// to allow tracking across apps.

namespace sdk {

class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;
    virtual bool HasAuthorizationPrompt() const = 0;
};

}  // namespace sdk

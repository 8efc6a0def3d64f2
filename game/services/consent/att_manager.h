#pragma once
// The state of the platform's tracking-authorization step: empty until the step is over, then
// its result (true: tracking allowed). Nothing in the game waits for it. On a platform without
// an authorization prompt (every one the game runs on) the step is over at start with true,
// and asking for the prompt only writes a warning. On a platform with a prompt nothing here
// asks for it, and the value stays empty.

#include <optional>

#include "engine/reactive/event_stream.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/unit.h"
#include "game/shared/singleton.h"

namespace sdk {
class ITrackingAuthorization;
}

namespace game {

class ATTManager : public Singleton<ATTManager> {
public:
    static constexpr const char* kPromptUnavailableLine =
        "ATTManager: the native tracking-authorization dialog was asked for, but this platform "
        "does not offer it";
    static constexpr const char* kStatusNotLookedUpLine =
        "ATTManager: the tracking-authorization status was not looked up because this platform "
        "does not have it";

    engine::ObservableValue<std::optional<bool>> attPermissionValue;
    // Whether the prompt is to be asked for right after start (a setting of the scene).
    bool askATTOnStart = false;
    // Raised when a prompt has been sent to the platform (never on a platform without one).
    engine::EventStream<engine::Unit> sentTrackingAuthorizationRequest;
    // The platform's service (set by the kit's install step); it outlives the scene's components.
    const sdk::ITrackingAuthorization* trackingAuthorization = nullptr;

    void OnStart() override;

    void SetAttFinished(bool result);
    void RequestAuthorizationTracking();

private:
    bool PlatformHasPrompt() const;
};

}  // namespace game

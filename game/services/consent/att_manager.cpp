/*
 * Settles the tracking-permission value once at start, by whether the platform service reports a
 * prompt.
 */
#include "game/services/consent/att_manager.h"

#include "engine/log/log.h"
#include "game/flow/wiring.h"
#include "sdk/tracking/i_tracking_authorization.h"

namespace game {

void ATTManager::OnStart() {
    // With a prompt the value stays empty, so subscribers must handle the empty state.
    if (PlatformHasPrompt()) return;
    SetAttFinished(true);
    if (askATTOnStart) engine::Log::Info(kStatusNotLookedUpLine);
}

void ATTManager::SetAttFinished(bool result) {
    attPermissionValue.SetValue(result);
}

void ATTManager::RequestAuthorizationTracking() {
    engine::Log::Warning(kPromptUnavailableLine);
}

bool ATTManager::PlatformHasPrompt() const {
    // A missing service is reported and then treated like a platform without a prompt, so the step
    // still ends with true.
    if (!trackingAuthorization) {
        Unwired("ATTManager", "trackingAuthorization", "the platform counts as having no prompt");
        return false;
    }
    return trackingAuthorization->HasAuthorizationPrompt();
}

}  // namespace game

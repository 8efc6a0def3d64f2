/*
 * Creates the consent component and fills in its service and its start setting, both of which its
 * OnStart reads.
 */
#include "game/services/consent/consent_kit.h"

#include "engine/io/settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/services/consent/att_manager.h"
#include "sdk/tracking/local_tracking_authorization.h"

namespace game {

ATTManager& ConsentKit::Install(FeatureSite& site) {
    auto& consent = site.scene.CreateObject("ATTManager").AddComponent<ATTManager>();
    // The component keeps only a pointer; the scene's system stays the owner.
    consent.trackingAuthorization = &site.scene.GetSystem<sdk::LocalTrackingAuthorization>();
    // Without the key in the settings this is false.
    consent.askATTOnStart = site.scene.settings().GetBool(kAskOnStartKey, false);
    return consent;
}

}  // namespace game

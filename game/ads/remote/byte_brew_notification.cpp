/*
 * Asks the custom-event SDK for push notifications once, when the component starts.
 */
#include "game/ads/remote/byte_brew_notification.h"

#include "engine/scene/scene.h"
#include "sdk/analytics/analytics_sdks.h"

namespace game {

void ByteBrewNotification::OnStart() {
    scene().GetSystem<sdk::AnalyticsSdks>().customEvents()->StartPushNotifications();
}

}  // namespace game

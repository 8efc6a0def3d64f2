#include "game/ads/remote/remote_config_kit.h"

#include "engine/scene/game_object.h"
#include "game/ads/remote/bb_remote_config.h"
#include "game/ads/remote/byte_brew_notification.h"
#include "game/ads/remote/ga_ab_manager.h"
#include "game/ads/remote/ga_remote_config.h"

namespace game {

GA_AB_Manager& RemoteConfigKit::Install(engine::GameObject& adManagerObject) {
    // Where two readers write the same value, the last one to run wins: the custom-event SDK's
    // reader runs first, then the progression SDK's two in the order they are added here, so
    // the text rule has the last word.
    adManagerObject.AddComponent<BB_RemoteConfig>();
    adManagerObject.AddComponent<GA_RemoteConfig>();
    auto& variants = adManagerObject.AddComponent<GA_AB_Manager>();
    adManagerObject.AddComponent<ByteBrewNotification>();
    return variants;
}

}  // namespace game

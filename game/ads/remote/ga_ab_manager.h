#pragma once
// The A/B variant the player is in, which the level-end flow compares with its variant names
// (every player is in "control"), and a reader of the progression-analytics SDK's remote
// configuration by the text rule (see RemoteAdSettings), applied at each of its
// remote-configs-updated notifications. Lives on the ad manager's object, beside the audio ads
// it tunes.

#include <memory>
#include <optional>
#include <string>

#include "game/shared/singleton.h"
#include "sdk/analytics/i_progression_analytics.h"

namespace game {

// One live instance; its object (the ad manager's) does not outlive the scene.
class GA_AB_Manager : public Singleton<GA_AB_Manager, SingletonOptions{.persistent = false}> {
public:
    static constexpr const char* kControlVariant = "control";

    std::string currentABName = kControlVariant;

    void OnStart() override;
    void OnDestroy() override;

    void MyOnRemoteConfigsUpdateFunction();
    void ChangeSetting();

private:
    std::shared_ptr<sdk::IProgressionAnalytics> sdk_;
    std::optional<sdk::RemoteConfigsHandlerId> handler_;
};

}  // namespace game

#pragma once
// Reads the remote configuration of the progression-analytics SDK (number rule, see
// RemoteAdSettings) at each of its remote-configs-updated notifications, followed from the
// start step on. Lives on the ad manager's object, beside the audio ads it tunes.

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "sdk/analytics/i_progression_analytics.h"

namespace game {

class GA_RemoteConfig : public engine::Component {
public:
    void OnStart() override;
    void OnDestroy() override;

    void MyOnRemoteConfigsUpdateFunction();

private:
    std::shared_ptr<sdk::IProgressionAnalytics> sdk_;
    std::optional<sdk::RemoteConfigsHandlerId> handler_;
};

}  // namespace game

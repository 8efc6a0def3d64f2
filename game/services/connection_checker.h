#pragma once
// Whether the device counts as online. The main screen shows its no-network panel while
// connectionStatus is false. The game starts as online; the platform's reachability (the
// scene's engine::Reachability) is asked first kFirstCheckSeconds after the start, then every
// kCheckPeriodSeconds, and at once when the retry control is pressed. Nothing is sent over the
// network to find out.

#include "engine/reactive/observable_value.h"
#include "engine/scene/object_ref.h"
#include "game/shared/singleton.h"

namespace engine {
class UiButton;
}

namespace game {

class ConnectionChecker : public Singleton<ConnectionChecker> {
public:
    static constexpr double kFirstCheckSeconds = 25;
    static constexpr double kCheckPeriodSeconds = 60;
    static constexpr const char* kCheckInvoke = "CheckNetwork";

    // The retry control on the no-network panel.
    engine::ComponentRef<engine::UiButton> checkConnection;
    engine::ObservableValue<bool> connectionStatus{true};

    void OnStart() override;

    // Sets connectionStatus to what the platform reports now; subscribers hear only a change.
    void CheckNetwork();
    bool isNetworkAvailable();
};

}  // namespace game

#pragma once
// Whether the device counts as online. The main screen shows its no-network panel while
// connectionStatus is false. The game starts as online; the periodic reachability check comes
// with the platform's reachability service.

#include "engine/reactive/observable_value.h"
#include "game/shared/singleton.h"

namespace game {

class ConnectionChecker : public Singleton<ConnectionChecker> {
public:
    engine::ObservableValue<bool> connectionStatus{true};
};

}  // namespace game

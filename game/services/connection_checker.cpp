/*
 * Drives one online flag from a repeating timer and a button press, both ending in the same check.
 */
#include "game/services/connection_checker.h"

#include "engine/io/reachability.h"
#include "game/shared/button_binding.h"

namespace game {

void ConnectionChecker::OnStart() {
    BindClick(checkConnection, *this, &ConnectionChecker::CheckNetwork);
    // Until this first check the flag keeps its initial true, even on an offline device.
    InvokeRepeating(kCheckInvoke, [this] { CheckNetwork(); }, kFirstCheckSeconds,
                    kCheckPeriodSeconds);
}

void ConnectionChecker::CheckNetwork() {
    connectionStatus.SetValue(isNetworkAvailable());
}

bool ConnectionChecker::isNetworkAvailable() {
    return scene().GetSystem<engine::Reachability>().InternetReachable();
}

}  // namespace game

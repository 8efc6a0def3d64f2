#pragma once
// A control that opens a web address with the platform's browser. Only http and https addresses
// are opened: anything else (a file, a script, another app's scheme) is refused with a warning,
// since the address comes from the scene's data and must not start arbitrary handlers.

#include <string>

#include "engine/scene/component.h"

namespace game {

class URLButton : public engine::Component {
public:
    std::string url;

    // Binds the button on the same object to Click.
    void OnStart() override;
    void Click();

    // Whether an address is one the game opens: an http or https scheme (any case) with
    // something after "//".
    static bool IsWebAddress(const std::string& address);
};

}  // namespace game

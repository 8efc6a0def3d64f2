#pragma once
// The app-events SDK as the game uses it: initialization, the activate-app event and named app
// events with parameters.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace sdk {

using AppEventParameter = std::variant<int, double, std::string>;
using AppEventParameters = std::map<std::string, AppEventParameter>;

class IAppEvents {
public:
    virtual ~IAppEvents() = default;

    virtual bool IsInitialized() = 0;
    // `onInitComplete` runs when initialization has finished (successfully or not);
    // `onHideGame` runs when the SDK's own screens hide (false) or show again (true) the game.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const AppEventParameters& parameters) = 0;
};

}  // namespace sdk

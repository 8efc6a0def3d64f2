#pragma once
// One analytics back-end of the logging hub: it translates the hub's events into the calls of
// one analytics SDK and ignores the event kinds that SDK is not used for.

#include <string>
#include <vector>

#include "game/shared/enums.h"

namespace game {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Initialize() = 0;
    virtual void LogAd(Enums::AdType adType, Enums::AdAction adAction,
                       const std::string& adPlacement) = 0;
    virtual void LogLevelState(int level, Enums::LevelState levelState) = 0;
    virtual void LogPurchase(const std::string& currency, float amount,
                             const std::string& itemCategory, const std::string& itemId,
                             const std::string& cartType) = 0;
    virtual void LogCustomEvent(const std::string& parameter,
                                const std::vector<std::string>& args) = 0;
};

}  // namespace game

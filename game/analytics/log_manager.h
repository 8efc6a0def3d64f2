#pragma once
// The single entry point for analytics. Level progress, ad events, purchases and custom events
// are handed, in a fixed order, to every back-end in `loggers`. The live hub is `instance`;
// `isInitialized` turns true once every back-end has been initialized at start-up.
//
// Start-up runs at the hub's start step, or earlier at the first event it is sent, so no event
// reaches a back-end whose SDK has not been initialized (the first level start of a launch may
// come before the first frame).
//
// A back-end that throws is logged and skipped; the others still receive the call.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/observable_value.h"
#include "engine/reactive/subscription_bag.h"
#include "engine/scene/scene.h"
#include "game/analytics/i_logger.h"
#include "game/flow/level_flow.h"
#include "game/shared/enums.h"
#include "game/shared/singleton.h"

namespace game {

// One live instance, `instance`; a duplicate removes its object without a debug line, and the
// object does not outlive its scene.
class LogManager
    : public Singleton<LogManager, SingletonOptions{.logDuplicate = false, .persistent = false}> {
public:
    enum class LevelStatus : std::int32_t { achieved = 0, restart = 1, failed = 2, continued = 3 };

    // Placements longer than this many characters are cut before they reach the back-ends.
    static constexpr std::size_t maxPlacementLength = 64;

    std::vector<std::unique_ptr<ILogger>> loggers;
    engine::ObservableValue<bool> isInitialized{false};
    // The level flow it reports: its level starts and ends, and the level index ad events
    // read. Without one, ad events read the level of the last level state (or the stored one).
    engine::ComponentRef<LevelFlow> _flow;

    // Reports the flow's level starts and ends from now on; set by the scene builder.
    void Follow(LevelFlow& flow);

    void OnCreate() override;
    void OnStart() override;

    void SetDefaultVariables();
    void Initialize();

    void LogAd(Enums::AdType adType, Enums::AdAction adAction, const std::string& adPlacement);
    void LogLevelState(int level, Enums::LevelState levelState);
    void LogPurchase(const std::string& currency, float amount, const std::string& itemCategory,
                     const std::string& itemId, const std::string& cartType);
    void LogCustomEvent(const std::string& parameter, const std::vector<std::string>& args);

private:
    // The start-up sequence, once, on the live hub.
    void BringUp();
    // Runs one back-end's operation; an exception is logged and reported as false.
    static bool CallBackEnd(ILogger& logger, const char* operation,
                            const std::function<void()>& call);

    int CurrentLevelIndex() const;
    std::atomic<int> currentLevelIndex_ = 0;
    bool broughtUp_ = false;
    engine::SubscriptionBag flowSubscriptions_;
};

}  // namespace game

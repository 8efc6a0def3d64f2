#pragma once
// The single entry point for analytics. Level progress, ad events, purchases and custom events
// are handed, in a fixed order, to every back-end in `loggers`. The live hub is `instance`;
// `isInitialized` turns true once every back-end has been initialized at start-up.
//
// A back-end that throws is logged and skipped; the others still receive the call.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/observable_value.h"
#include "engine/scene/scene.h"
#include "game/analytics/i_logger.h"
#include "game/shared/enums.h"

namespace game {

class LogManager : public engine::Component {
public:
    enum class LevelStatus : std::int32_t { achieved = 0, restart = 1, failed = 2, continued = 3 };

    // Placements longer than this many characters are cut before they reach the back-ends.
    static constexpr std::size_t maxPlacementLength = 64;

    std::vector<std::unique_ptr<ILogger>> loggers;
    engine::ObservableValue<bool> isInitialized{false};
    static inline engine::ComponentRef<LogManager> instance;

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
    // Runs one back-end's operation; an exception is logged and reported as false.
    static bool CallBackEnd(ILogger& logger, const char* operation,
                            const std::function<void()>& call);

    // The level ad events report: the catalogue's current index, or without a catalogue in the
    // scene the stored progression index at creation, then the level of each level state.
    int CurrentLevelIndex() const;
    std::atomic<int> currentLevelIndex_ = 0;
};

}  // namespace game

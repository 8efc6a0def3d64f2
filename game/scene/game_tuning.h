#pragma once
// The tuning values the game scene puts on its objects: the components' own defaults unless the
// config overrides them (keys "game.*", "tuning.*", "pools.*" of assets/config/game.json, each
// also settable through its BEADS_* environment variable).

#include <array>

#include "engine/io/settings.h"
#include "game/shared/pools.h"

namespace game {

struct GameTuning {
    static constexpr int kPoolCount = 7;

    bool enebleSaveGame = true;
    int defaultHealth = 3;
    int minHealth = 3;
    // The step length is the pin spacing; the route runs from percent 1.0 toward 0.0.
    double followSpeed = 0.25;
    double moveTimeOut = 0.075;
    // Objects made up front per pool, indexed by the Pools value; the largest shipped board
    // has 16 x 16 pins.
    std::array<int, kPoolCount> poolSizes{256, 256, 256, 256, 256, 256, 256};

    // Where the level flow may show interstitials; ads themselves are off unless adsEnabled.
    bool adsEnabled = false;
    bool showAdsOnStageEndBefore = false;
    bool showAdsOnStageEndAfter = false;
    bool showAdsOnLevelEndBefore = false;
    bool showAdsOnLevelEndAfter = false;
    // The ad manager's switches set on its object.
    bool enableBanner = false;
    bool isTestMode = false;
    bool enableAudioAds = false;

    int poolSize(Pools pool) const { return poolSizes[static_cast<int>(pool)]; }

    static GameTuning FromSettings(const engine::Settings& settings);
};

}  // namespace game

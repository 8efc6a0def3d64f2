#pragma once
// The tuning values the game scene puts on its objects: the components' own defaults unless the
// config overrides them (keys "game.*", "tuning.*", "pools.*" of assets/config/game.json, each
// also settable through its BEADS_* environment variable). Every number has a range in which
// the game still plays (levels end, boards fit in memory); a setting outside it is refused with
// one error line and the default is kept.

#include <array>
#include <string>

#include "engine/io/settings.h"
#include "game/board/board_geometry.h"
#include "game/shared/pools.h"

namespace game {

struct GameTuning {
    static constexpr int kPoolCount = 7;

    bool enebleSaveGame = true;
    int defaultHealth = 3;
    int minHealth = 3;
    // The step length is the pin spacing; the route runs from percent 1.0 toward 0.0.
    double followSpeed = BoardGeometry::kPinSpacing;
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
    // The in-game ad countdown's switch until remote configuration sets it.

    // Health of 0 freezes the board for good; ten already forgives most mistakes and keeps the
    // health display short.
    static constexpr int kLeastHealth = 1;
    static constexpr int kMostHealth = 10;
    // A step longer than the pin spacing passes pins by without laying them; one much shorter
    // takes so many steps per pin that a board outlasts any player.
    static constexpr double kShortestStep = BoardGeometry::kPinSpacing / 5.0;
    static constexpr double kLongestStep = BoardGeometry::kPinSpacing;
    // Below a frame the interval rule never lets a held button step; above a second a board of
    // 256 pins takes too long to fill.
    static constexpr double kShortestMoveTimeOut = 0.01;
    static constexpr double kLongestMoveTimeOut = 1.0;
    // Objects made up front; a pool grows by itself past this, so a larger size only costs memory.
    static constexpr int kLargestPoolSize = 4096;

    int poolSize(Pools pool) const { return poolSizes[static_cast<int>(pool)]; }

    static GameTuning FromSettings(const engine::Settings& settings);

private:
    // The setting when it lies in [lowest, highest]; otherwise an error line and `fallback`.
    static int IntInRange(const engine::Settings& settings, const std::string& key, int fallback,
                          int lowest, int highest);
    static double NumberInRange(const engine::Settings& settings, const std::string& key,
                                double fallback, double lowest, double highest);
    static void RefuseOutOfRange(const std::string& key, const std::string& lowest,
                                 const std::string& highest, const std::string& fallback);
};

}  // namespace game

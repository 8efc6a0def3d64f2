/*
 * Reads the game's tuning from the settings, starting from a default GameTuning so that each
 * member's initial value doubles as its fallback. Switches are taken as read, while numbers must
 * lie within a range, ends included. A number that does not is reported in one error line and
 * replaced by its default; a missing key keeps the default silently.
 */
#include "game/scene/game_tuning.h"

#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/storage/json.h"

namespace game {

namespace {

// Numbers as a player would type them in the config: 0.05, not 0.050000000000000003.
std::string NumberText(double number) {
    return engine::ToJsonText(engine::Json(number));
}

// Stands for "no number here": comparing NaN with a bound gives false, so it cannot pass a range
// check.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Each setting is judged by itself, so one refused value leaves the others in force.
GameTuning GameTuning::FromSettings(const engine::Settings& settings) {
    GameTuning tuning;
    tuning.enebleSaveGame = settings.GetBool("game.enebleSaveGame", tuning.enebleSaveGame);
    tuning.defaultHealth = IntInRange(settings, "tuning.player.defaultHealth",
                                      tuning.defaultHealth, kLeastHealth, kMostHealth);
    tuning.minHealth = IntInRange(settings, "tuning.player.minHealth", tuning.minHealth,
                                  kLeastHealth, kMostHealth);
    // The default is also the upper limit, so the config can only shorten the step.
    tuning.followSpeed = NumberInRange(settings, "tuning.dispenser.followSpeed",
                                       tuning.followSpeed, kShortestStep, kLongestStep);
    tuning.moveTimeOut = NumberInRange(settings, "tuning.dispenser.moveTimeOut",
                                       tuning.moveTimeOut, kShortestMoveTimeOut,
                                       kLongestMoveTimeOut);
    tuning.adsEnabled = settings.GetBool("ads.enabled", tuning.adsEnabled);
    tuning.showAdsOnStageEndBefore =
        settings.GetBool("ads.showAdsOnStageEndBefore", tuning.showAdsOnStageEndBefore);
    tuning.showAdsOnStageEndAfter =
        settings.GetBool("ads.showAdsOnStageEndAfter", tuning.showAdsOnStageEndAfter);
    tuning.showAdsOnLevelEndBefore =
        settings.GetBool("ads.showAdsOnLevelEndBefore", tuning.showAdsOnLevelEndBefore);
    tuning.showAdsOnLevelEndAfter =
        settings.GetBool("ads.showAdsOnLevelEndAfter", tuning.showAdsOnLevelEndAfter);
    tuning.enableBanner = settings.GetBool("ads.enableBanner", tuning.enableBanner);
    tuning.isTestMode = settings.GetBool("ads.isTestMode", tuning.isTestMode);
    tuning.enableAudioAds = settings.GetBool("ads.enableAudioAds", tuning.enableAudioAds);
    // Relies on the Pools values running from 0 to kPoolCount - 1. A new pool needs a higher count
    // and another entry in the poolSizes initialiser, or its default size is 0.
    for (int i = 0; i < kPoolCount; ++i) {
        std::string key = "pools." + ToString(static_cast<Pools>(i));
        tuning.poolSizes[i] = IntInRange(settings, key, tuning.poolSizes[i], 0, kLargestPoolSize);
    }
    return tuning;
}

int GameTuning::IntInRange(const engine::Settings& settings, const std::string& key,
                           int fallback, int lowest, int highest) {
    if (!settings.Has(key)) return fallback;
    // Text where a number belongs is refused like a number out of range.
    const bool isNumber = !std::isnan(settings.GetDouble(key, kNotANumber));
    int value = isNumber ? settings.GetInt(key, fallback) : fallback;
    // isNumber is tested again because value holds the fallback when the setting is text; without
    // the test, that fallback would pass the range and the bad setting would go unreported.
    if (isNumber && value >= lowest && value <= highest) return value;
    RefuseOutOfRange(key, std::to_string(lowest), std::to_string(highest),
                     std::to_string(fallback));
    return fallback;
}

double GameTuning::NumberInRange(const engine::Settings& settings, const std::string& key,
                                 double fallback, double lowest, double highest) {
    if (!settings.Has(key)) return fallback;
    double value = settings.GetDouble(key, kNotANumber);
    // For moveTimeOut, with its range of 0.01 to 1.0, a setting of 1.0 is taken, while 1.5 is
    // refused and 0.075 stays.
    if (value >= lowest && value <= highest) return value;  // false for text (NaN) too
    RefuseOutOfRange(key, NumberText(lowest), NumberText(highest), NumberText(fallback));
    return fallback;
}

// Only logs; the callers return the fallback themselves. The bounds come as text so that whole
// numbers and fractions share one message, such as "range 1 to 10; using its default 3" for
// defaultHealth.
void GameTuning::RefuseOutOfRange(const std::string& key, const std::string& lowest,
                                  const std::string& highest, const std::string& fallback) {
    engine::Log::Error("Setting " + key + " is outside its range " + lowest + " to " + highest +
                       "; using its default " + fallback);
}

}  // namespace game

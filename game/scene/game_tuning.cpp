/*
 * Turns the settings into one GameTuning value: it starts from the struct's defaults and passes
 * each field's current value as the fallback for its own key, so a default is written once, in the
 * header.
 */
#include "game/scene/game_tuning.h"

#include <algorithm>

namespace game {

GameTuning GameTuning::FromSettings(const engine::Settings& settings) {
    GameTuning tuning;
    tuning.enebleSaveGame = settings.GetBool("game.enebleSaveGame", tuning.enebleSaveGame);
    tuning.defaultHealth = settings.GetInt("tuning.player.defaultHealth", tuning.defaultHealth);
    tuning.minHealth = settings.GetInt("tuning.player.minHealth", tuning.minHealth);
    tuning.followSpeed = settings.GetDouble("tuning.dispenser.followSpeed", tuning.followSpeed);
    tuning.moveTimeOut = settings.GetDouble("tuning.dispenser.moveTimeOut", tuning.moveTimeOut);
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
    // The index doubles as the Pools value, here and in poolSize(), so kPoolCount has to cover the
    // enum's values from 0 to 6 without a gap.
    for (int i = 0; i < kPoolCount; ++i) {
        std::string key = "pools." + ToString(static_cast<Pools>(i));
        // A negative size counts as 0, so -5 means nothing is made up front; there is no upper
        // limit.
        tuning.poolSizes[i] = std::max(0, settings.GetInt(key, tuning.poolSizes[i]));
    }
    return tuning;
}

}  // namespace game

/*
 * Compares the time since the last full-screen ad with the interval; Start and MarkShown set the
 * moment that the checks measure from.
 */
#include "game/ads/ad_pacing.h"

#include <chrono>
#include <string>

#include "engine/log/log.h"
#include "engine/time/time_format.h"

namespace game {

namespace {

constexpr auto kInitialAdAge = std::chrono::seconds(55);

}  // namespace

void AdPacing::Start(engine::WallTime now) {
    // With the interval at 30, 55 > 30 passes at once; at 60 the first ad would still wait just
    // over 5 seconds.
    lastAdShownTime = now - kInitialAdAge;
    engine::Log::Info(engine::FormatUtc(lastAdShownTime, "%Y-%m-%d %H:%M:%S") + "Last Ad Time");
}

void AdPacing::MarkShown(engine::WallTime now) {
    lastAdShownTime = now;
    engine::Log::Info("Last Ad Shown");
}

bool AdPacing::IsEnoughTimeElapsed(engine::WallTime now) const {
    double elapsed = std::chrono::duration<double>(now - lastAdShownTime).count();
    bool enough = elapsed > adsShownInterval;
    engine::Log::Info(std::string(enough ? "True" : "False") + " time elapsed");
    return enough;
}

bool AdPacing::AllowsInterstitial(engine::WallTime now, const std::function<bool()>& isReady,
                                  bool enabled) const {
    return IsEnoughTimeElapsed(now) && isReady() && enabled;
}

}  // namespace game

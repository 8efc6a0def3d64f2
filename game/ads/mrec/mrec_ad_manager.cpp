/*
 * Counts idle time in timer ticks and brings up the MREC together with its panel once the player
 * has been still long enough. OnFrame clears the count while a press is held; OnTick raises it and
 * asks the other conditions. The panel's active flag is the only record kept here of whether the
 * MREC is up, so ShowMrec and HideMrec change both together.
 */
#include "game/ads/mrec/mrec_ad_manager.h"

#include <chrono>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/reactive/interval_timer.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "game/ads/ad_manager.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"

namespace game {

void MrecAdManager::OnStart() {
    BindClick(mrecCloseButton, *this, &MrecAdManager::HideMrec);
    if (engine::GameObject* panel = mrecPanel.Get()) panel->SetActive(false);
    if (!_adManager) Unwired("MrecAdManager", "_adManager", "the MREC never shows");
    if (!_flow) Unwired("MrecAdManager", "_flow", "the MREC never shows");
    // The timer lives as long as the component, whatever its enabled state.
    timer_ = engine::IntervalTimer::Start(
        *this, kTickSeconds, [this](long) { OnTick(); }, engine::TimeKind::Scaled,
        engine::OwnerBinding::UntilDestroyed);
}

void MrecAdManager::OnFrame() {
    if (input().GetMouseButton()) currentMrecTime = 0;
}

void MrecAdManager::OnTick() {
    engine::Log::Info("Mrec interval");
    currentMrecTime += static_cast<float>(kTickSeconds);
    // The count keeps growing while the panel is up; only the showing is held back.
    if (panelShown() || !isEnoughTimeElapsed()) return;
    if (MayShowNow()) ShowMrec();
}

bool MrecAdManager::MayShowNow() {
    AdManager* ads = _adManager.Get();
    LevelFlow* flow = _flow.Get();
    if (!ads || !flow) return false;
    return !ads->isFullScreenActive && ads->isAdsEnabled &&
           ads->IsMRecReady() && flow->levelIndex().Value() > 0;
}

// With an interval of 20 the ticks bring the count to 5, 10, 15, 20 and 25; 20 is not more than
// 20, so the fifth tick is the first to pass. The idle count follows scaled time, the gap since
// the last ad the wall clock.
bool MrecAdManager::isEnoughTimeElapsed() const {
    if (!(currentMrecTime > mrecInterval)) return false;
    const AdManager* ads = _adManager.Get();
    if (!ads) return false;
    const std::chrono::duration<double> sinceLastAd = time().WallNow() - ads->lastAdShownTime;
    return sinceLastAd.count() > mrecInterval;
}

bool MrecAdManager::panelShown() const {
    const engine::GameObject* panel = mrecPanel.Get();
    return panel && panel->activeSelf();
}

void MrecAdManager::ShowMrec() {
    engine::Log::Info("Mrec Showing");
    AdManager* ads = _adManager.Get();
    if (!ads || !ads->IsMRecReady()) return;
    ads->ShowMREC();
    if (engine::GameObject* panel = mrecPanel.Get()) panel->SetActive(true);
}

// Clearing the count makes a full idle wait start over; otherwise the next tick could bring the
// MREC straight back.
void MrecAdManager::HideMrec() {
    if (engine::GameObject* panel = mrecPanel.Get()) panel->SetActive(false);
    if (AdManager* ads = _adManager.Get()) ads->HideMREC();
    currentMrecTime = 0;
}

}  // namespace game

/*
 * Compares the app-wide target with the floor on each frame and writes it only when lower.
 */
#include "game/core/target_frame.h"

#include "engine/scene/scene.h"
#include "engine/time/app_frame_rate.h"

namespace game {

void TargetFrame::OnFrame() {
    engine::AppFrameRate& rate = scene().GetSystem<engine::AppFrameRate>();
    if (rate.targetFrameRate() < kLowestFrameRate) rate.SetTargetFrameRate(kLowestFrameRate);
}

}  // namespace game

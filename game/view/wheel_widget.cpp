/*
 * Copies a FortuneWheel's sector colours and current angle into a value that stays as it was while
 * the wheel turns on.
 */
#include "game/view/wheel_widget.h"

#include "engine/scene/game_object.h"
#include "game/economy/wheel/fortune_wheel.h"

namespace game {

std::optional<WheelWidget> WheelWidget::On(const engine::GameObject& widget) {
    const auto* wheel = widget.GetComponent<FortuneWheel>();
    // A wheel without items counts as none, so 360 / n is defined for every widget returned.
    if (!wheel || wheel->items.empty()) return std::nullopt;
    WheelWidget shown;
    for (const FortuneWheel::WheelItem& item : wheel->items) shown.sectors.push_back(item.sector);
    shown.angle = wheel->angle();
    return shown;
}

}  // namespace game

#include "game/ui/guides/mouse_follow.h"

#include "engine/input/input.h"
#include "engine/present/canvas_scaler.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_image.h"
#include "engine/scene/game_object.h"

namespace game {

void MouseFollow::OnFrame() {
    const engine::Input& pointer = input();
    if (engine::UiImage* shown = image.Get()) shown->SetEnabled(pointer.GetMouseButton());
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::CanvasScaler* canvas = engine::CanvasScaler::Above(gameObject());
    if (!rect || !canvas) return;
    const float scale = canvas->ScaleFactor();
    if (scale <= 0) return;
    // The canvas keeps its reference size in one direction and centres its layout in the
    // other, so the pointer is taken into canvas units by the scaler's own factor and then
    // made relative to the element's parent.
    const engine::GameObject* parent = gameObject().parent();
    const glm::vec2 parentAt = parent ? glm::vec2(parent->transform().position()) : glm::vec2(0);
    rect->SetAnchoredPosition(pointer.mousePosition() / scale - parentAt);
}

}  // namespace game

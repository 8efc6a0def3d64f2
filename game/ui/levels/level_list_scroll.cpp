/*
 * Moves the content under the viewport from finger drags and wheel notches, read once a frame.
 * Both end in ScrollTo, which clamps the offset, places the content and lets Clip hide what sticks
 * out. The drag flag outlives the release, so LevelsTabUI can still read it when the click
 * arrives.
 */
#include "game/ui/levels/level_list_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/present/rect_transform.h"
#include "engine/scene/game_object.h"

namespace game {

void LevelListScroll::OnFrame() {
    FollowFinger();
    if (const float notches = input().scrollDelta(); notches != 0) ScrollBy(-notches * kNotch);
}

void LevelListScroll::FollowFinger() {
    const engine::Input& pointer = input();
    const engine::GameObject* view = viewport.Get();
    const auto* rect = view ? view->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const engine::Rect2D screen = rect->screenRect();
    if (pointer.GetMouseButtonDown()) {
        dragging_ = screen.Contains(pointer.mousePosition());
        dragged_ = false;
        travelled_ = 0;
        lastY_ = pointer.mousePosition().y;
        return;
    }
    if (!dragging_) return;
    if (!pointer.GetMouseButton()) {
        dragging_ = false;
        return;
    }
    const float y = pointer.mousePosition().y;
    const float pixels = y - lastY_;
    lastY_ = y;
    // Distance adds up in both directions, so a finger that moves 8 pixels out and 8 back has
    // travelled 16 and passed the 12-pixel slop.
    travelled_ += std::abs(pixels);
    if (travelled_ > kTapSlop) dragged_ = true;
    // Pixels become canvas units: with a viewport 1430 units high drawn over 715 pixels, a
    // 10-pixel move scrolls 20 units.
    if (screen.size().y > 0) ScrollBy(pixels * rect->size().y / screen.size().y);
}

float LevelListScroll::maxOffset() const {
    const engine::GameObject* view = viewport.Get();
    const auto* rect = view ? view->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? std::max(0.0f, contentHeight - rect->size().y) : 0.0f;
}

void LevelListScroll::ScrollTo(float offset) {
    engine::GameObject* list = content.Get();
    if (!list) return;
    // The resting height is taken once, before the first move; read later, it would already
    // include an offset.
    if (!baseKnown_) {
        baseY_ = list->transform().localPosition().y;
        baseKnown_ = true;
    }
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    glm::vec3 place = list->transform().localPosition();
    place.y = baseY_ + offset_;
    list->transform().SetLocalPosition(place);
    Clip();
}

void LevelListScroll::Clip() {
    const engine::GameObject* view = viewport.Get();
    engine::GameObject* list = content.Get();
    const auto* rect = view ? view->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !list) return;
    const engine::Rect2D window = rect->canvasRect();
    // Half a unit of slack keeps an item flush with the edge from vanishing through float
    // rounding.
    constexpr float kEdge = 0.5f;
    for (engine::GameObject* item : list->children()) {
        const auto* itemRect = item->GetComponent<engine::RectTransform>();
        if (!itemRect) continue;
        const engine::Rect2D box = itemRect->canvasRect();
        item->SetActive(box.min.y >= window.min.y - kEdge && box.max.y <= window.max.y + kEdge);
    }
}

}  // namespace game

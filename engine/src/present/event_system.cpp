#include "engine/present/event_system.h"

#include <algorithm>
#include <cstdint>

#include "engine/present/canvas_scaler.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_selectable.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

struct Hit {
    UiWidget* widget;
    int canvasOrder;
    // Where its object is drawn: the root's serial (roots come in the order they were made),
    // then the object's place among its parent's children at each level down.
    std::vector<std::uint64_t> drawPath;
};

std::vector<std::uint64_t> DrawPathOf(const GameObject& object) {
    std::vector<std::uint64_t> path;
    const GameObject* at = &object;
    for (; at->parent(); at = at->parent()) path.push_back(at->siblingIndex());
    path.push_back(at->serial());
    std::reverse(path.begin(), path.end());
    return path;
}

// A widget that can take the pointer right now (the hit test's checks before the rectangle).
bool TakesPointer(const UiWidget& widget) {
    const GameObject& object = widget.gameObject();
    return widget.raycastTarget() && widget.isActiveAndEnabled() && !widget.isDestroyPending() &&
           object.activeInHierarchy();
}

// Topmost first: the higher canvas, then the object drawn later (children after their parent,
// later siblings after earlier ones); widgets on one object keep the order they were added.
void SortTopmostFirst(std::vector<Hit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
        return std::lexicographical_compare(b.drawPath.begin(), b.drawPath.end(),
                                            a.drawPath.begin(), a.drawPath.end());
    });
}

}  // namespace

std::string EventSystem::currentSelectedName() const {
    GameObject* selected = currentSelectedGameObject();
    return selected ? selected->name() : std::string();
}

std::vector<UiWidget*> EventSystem::RaycastAll(glm::vec2 screen) const {
    const Input& input = scene_.input();
    glm::vec2 screenSize(input.screenWidth(), input.screenHeight());
    // Only the scene's UI elements are looked at, not every object of the world.
    std::vector<Hit> hits;
    for (Component* listed : scene_.pointerTargets()) {
        auto* widget = dynamic_cast<UiWidget*>(listed);
        if (!widget || !TakesPointer(*widget)) continue;
        const RectTransform* rect = widget->rect();
        if (!rect) continue;
        const CanvasScaler* canvas = CanvasScaler::Above(widget->gameObject());
        float scale = canvas ? canvas->ScaleFactor(screenSize) : 1.0f;
        if (!rect->canvasRect().Contains(screen / scale)) continue;
        hits.push_back(
            {widget, canvas ? canvas->sortingOrder() : 0, DrawPathOf(widget->gameObject())});
    }
    SortTopmostFirst(hits);
    std::vector<UiWidget*> widgets;
    widgets.reserve(hits.size());
    for (const Hit& hit : hits) widgets.push_back(hit.widget);
    return widgets;
}

UiWidget* EventSystem::RaycastTop(glm::vec2 screen) const {
    std::vector<UiWidget*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUi() const {
    return IsPointerOverUi(scene_.input().mousePosition());
}

UiSelectable* EventSystem::SelectableAt(glm::vec2 screen) const {
    UiWidget* top = RaycastTop(screen);
    if (!top) return nullptr;
    for (const GameObject* at = &top->gameObject(); at; at = at->parent())
        for (UiSelectable* selectable : at->GetComponents<UiSelectable>())
            if (selectable->isActiveAndEnabled()) return selectable;
    return nullptr;
}

UiButton* EventSystem::ButtonAt(glm::vec2 screen) const {
    auto* button = dynamic_cast<UiButton*>(SelectableAt(screen));
    return button && button->IsInteractable() ? button : nullptr;
}

void EventSystem::PointerDown(glm::vec2 screen) {
    UiSelectable* target = SelectableAt(screen);
    if (target && !target->IsInteractable()) target = nullptr;
    pressed_ = ComponentRef<UiSelectable>(target);
    // A press anywhere else clears the selection.
    selected_ = ObjectRef(target ? &target->gameObject() : nullptr);
}

void EventSystem::PointerUp(glm::vec2 screen) {
    UiSelectable* pressed = pressed_.Get();
    pressed_ = {};
    if (!pressed || SelectableAt(screen) != pressed) return;
    if (auto* button = dynamic_cast<UiButton*>(pressed)) button->Click();
}

void EventSystem::Frame(Scene& scene) {
    const Input& input = scene.input();
    if (input.GetMouseButtonDown()) PointerDown(input.mousePosition());
    if (input.GetMouseButtonUp()) PointerUp(input.mousePosition());
}

}  // namespace engine

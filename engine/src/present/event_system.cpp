#include "engine/present/event_system.h"

#include <algorithm>

#include "engine/present/canvas_scaler.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_selectable.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

struct Hit {
    UiWidget* widget;
    int canvasOrder;
    int drawIndex;
};

class HitCollector {
public:
    HitCollector(glm::vec2 screen, glm::vec2 screenSize)
        : screen_(screen), screenSize_(screenSize) {}

    void Visit(const GameObject& object, const CanvasScaler* canvas) {
        if (!object.activeInHierarchy() || object.isDestroyPending()) return;
        if (const auto* own = object.GetComponent<CanvasScaler>()) canvas = own;
        int drawIndex = nextIndex_++;
        for (UiWidget* widget : object.GetComponents<UiWidget>())
            TryHit(*widget, canvas, drawIndex);
        for (const GameObject* child : object.children()) Visit(*child, canvas);
    }

    // Topmost first.
    std::vector<UiWidget*> Sorted() {
        std::stable_sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) {
            if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
            return a.drawIndex > b.drawIndex;
        });
        std::vector<UiWidget*> widgets;
        for (const Hit& hit : hits_) widgets.push_back(hit.widget);
        return widgets;
    }

private:
    void TryHit(UiWidget& widget, const CanvasScaler* canvas, int drawIndex) {
        if (!widget.raycastTarget() || !widget.isActiveAndEnabled()) return;
        const RectTransform* rect = widget.rect();
        if (!rect) return;
        float scale = canvas ? canvas->ScaleFactor(screenSize_) : 1.0f;
        if (!rect->canvasRect().Contains(screen_ / scale)) return;
        hits_.push_back({&widget, canvas ? canvas->sortingOrder() : 0, drawIndex});
    }

    glm::vec2 screen_;
    glm::vec2 screenSize_;
    int nextIndex_ = 0;
    std::vector<Hit> hits_;
};

}  // namespace

std::string EventSystem::currentSelectedName() const {
    GameObject* selected = currentSelectedGameObject();
    return selected ? selected->name() : std::string();
}

std::vector<UiWidget*> EventSystem::RaycastAll(glm::vec2 screen) const {
    const Input& input = scene_.input();
    HitCollector collector(screen, glm::vec2(input.screenWidth(), input.screenHeight()));
    for (const GameObject* object : scene_.objects())
        if (!object->parent()) collector.Visit(*object, nullptr);
    return collector.Sorted();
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

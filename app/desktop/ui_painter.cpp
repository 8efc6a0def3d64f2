#include "app/desktop/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/present/canvas_scaler.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"

namespace app {

namespace {

struct WindowRect {
    float x, y, width, height;
};

WindowRect ToWindow(const engine::Rect2D& screen, int windowHeight) {
    return {screen.min.x, float(windowHeight) - screen.max.y, screen.size().x, screen.size().y};
}

engine::Color Dimmed(const engine::Color& color) {
    return {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a * 0.8f};
}

}  // namespace

void UiPainter::Paint(engine::Scene& scene, SdlCanvas& canvas, int windowHeight) {
    std::vector<engine::CanvasScaler*> canvases;
    for (engine::CanvasScaler* scaler : scene.FindObjectsOfType<engine::CanvasScaler>())
        if (!scaler->gameObject().parent() ||
            !engine::CanvasScaler::Above(*scaler->gameObject().parent()))
            canvases.push_back(scaler);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto* a, auto* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (engine::CanvasScaler* scaler : canvases)
        PaintTree(scaler->gameObject(), canvas, windowHeight, scaler->ScaleFactor());
}

void UiPainter::PaintTree(engine::GameObject& object, SdlCanvas& canvas, int windowHeight,
                          float scale) {
    if (!object.activeInHierarchy() || object.isDestroyPending()) return;
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        WindowRect r = ToWindow(rect->screenRect(), windowHeight);
        auto* button = object.GetComponent<engine::UiButton>();
        bool dim = button && !button->interactable();
        if (auto* image = object.GetComponent<engine::UiImage>(); image && image->enabled()) {
            engine::Color color = dim ? Dimmed(image->color()) : image->color();
            float fill = image->fillAmount();
            if (image->sprite() == "circle")
                canvas.FillCircle(r.x + r.width / 2, r.y + r.height / 2,
                                  std::min(r.width, r.height) / 2, color);
            else
                canvas.FillRoundedRect(r.x, r.y, r.width * fill, r.height,
                                       button ? 14 * scale : 6 * scale, color);
        }
        if (auto* slider = object.GetComponent<engine::UiSlider>(); slider && slider->enabled()) {
            float span = slider->maxValue() - slider->minValue();
            float ratio = span > 0 ? (slider->value() - slider->minValue()) / span : 0;
            canvas.FillRoundedRect(r.x, r.y, r.width, r.height, r.height / 2,
                                   engine::Color{0, 0, 0, 0.18f});
            canvas.FillRoundedRect(r.x, r.y, r.width * std::clamp(ratio, 0.0f, 1.0f), r.height,
                                   r.height / 2, engine::Color{0.36f, 0.78f, 0.42f, 1});
        }
        // A label grows and shrinks with its object's scale, as a pop-up scales its root.
        float textScale = std::abs(object.transform().lossyScale().y);
        if (auto* text = object.GetComponent<engine::UiText>();
            text && text->enabled() && textScale > 0)
            canvas.Text(text->text(), r.x + r.width / 2, r.y + r.height / 2,
                        int(float(text->fontSize()) * scale * textScale),
                        dim ? Dimmed(text->color()) : text->color());
    }
    for (engine::GameObject* child : std::vector<engine::GameObject*>(object.children()))
        PaintTree(*child, canvas, windowHeight, scale);
}

}  // namespace app

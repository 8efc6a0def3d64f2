/*
 * Computes the factor between canvas units and screen pixels by comparing the screen size with a
 * reference resolution. Above finds the scaler that governs an object, and the pointer hit test
 * divides screen positions by that scaler's factor.
 */
#include "engine/present/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFactor(glm::vec2 screenSize) const {
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenSize.x <= 0 ||
        screenSize.y <= 0)
        return 1.0f;
    // The smaller ratio lets the whole reference area fit on the screen.
    if (mode_ == ScreenMatchMode::Expand)
        return std::min(screenSize.x / referenceResolution_.x,
                        screenSize.y / referenceResolution_.y);
    // Mixing logarithms lets doubling and halving cancel out. With width ratio 2, height ratio 0.5
    // and match 0.5, the logs 1 and -1 mix to 0, giving scale 1.
    float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

float CanvasScaler::ScaleFactor() const {
    const Input& screen = input();
    return ScaleFactor(glm::vec2(screen.screenWidth(), screen.screenHeight()));
}

const CanvasScaler* CanvasScaler::Above(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent())
        if (const auto* scaler = at->GetComponent<CanvasScaler>()) return scaler;
    return nullptr;
}

void CanvasScaler::CloneOnto(GameObject& target) const {
    auto& copy = target.AddComponent<CanvasScaler>(referenceResolution_, match_);
    copy.SetSortingOrder(sortingOrder_);
    copy.SetScreenMatchMode(mode_);
}

}  // namespace engine

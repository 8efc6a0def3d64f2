#pragma once
// Sits on the root of a canvas and scales its reference-pixel layout to the screen. The scale
// blends, on a log scale, between fitting the reference width (match 0) and the reference
// height (match 1): scale = 2^lerp(log2(screenW / refW), log2(screenH / refH), match).
// In the Expand mode it fits the whole reference into the screen instead, whatever its shape:
// scale = min(screenW / refW, screenH / refH), so the canvas is never smaller than the reference.
// The sorting order puts one canvas above another.

#include <glm/vec2.hpp>

#include "engine/present/ui_component.h"

namespace engine {

class CanvasScaler : public UiComponent {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    CanvasScaler() = default;
    explicit CanvasScaler(glm::vec2 referenceResolution, float match = 0)
        : referenceResolution_(referenceResolution), match_(match) {}

    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 resolution) { referenceResolution_ = resolution; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1
    ScreenMatchMode screenMatchMode() const { return mode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { mode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit for a screen of this size (1 for a degenerate reference).
    float ScaleFactor(glm::vec2 screenSize) const;
    float ScaleFactor() const;  // at the scene's current screen size
    // The screen's size in canvas units.
    glm::vec2 CanvasSize(glm::vec2 screenSize) const {
        return screenSize / ScaleFactor(screenSize);
    }

    // The canvas an object belongs to: the nearest scaler at or above it, or null.
    static const CanvasScaler* Above(const GameObject& object);

    void CloneOnto(GameObject& target) const override;

private:
    glm::vec2 referenceResolution_{1080, 1920};
    float match_ = 0;
    ScreenMatchMode mode_ = ScreenMatchMode::MatchWidthOrHeight;
    int sortingOrder_ = 0;
};

}  // namespace engine

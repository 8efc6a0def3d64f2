#pragma once
// The rectangle of a UI element. A UI object's Transform places it in canvas units (reference
// pixels, origin at the canvas's lower left, y up): its position is the rectangle's pivot and
// its scale scales the rectangle. This component adds the size and the pivot. Rotation is not
// taken into account for rectangles.
//
// The canvas is the nearest CanvasScaler at or above the object; its root is expected at the
// origin with no scale. Without a scaler, canvas units are screen pixels.

#include <glm/vec2.hpp>

#include "engine/present/ui_component.h"

namespace engine {

// An axis-aligned rectangle; min is inclusive and max exclusive, so an empty one holds nothing.
struct Rect2D {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    bool operator==(const Rect2D&) const = default;
};

class RectTransform : public UiComponent {
public:
    RectTransform() = default;
    explicit RectTransform(glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f})
        : size_(size), pivot_(pivot) {}

    glm::vec2 size() const { return size_; }
    void SetSize(glm::vec2 size) { size_ = size; }
    // Where the position sits in the rectangle: (0, 0) lower left, (1, 1) upper right.
    glm::vec2 pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }

    // Position relative to the parent's position, in canvas units.
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    Rect2D canvasRect() const;
    // The rectangle in screen pixels (origin lower left) at the scene's current screen size.
    Rect2D screenRect() const;

    void CloneOnto(GameObject& target) const override;

private:
    glm::vec2 size_{100, 100};
    glm::vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine

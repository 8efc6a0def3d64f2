/*
 * Derives a UI rectangle from the object's transform plus a stored size and pivot, computing it
 * afresh on each call so it follows later moves.
 */
#include "engine/present/rect_transform.h"

#include <glm/glm.hpp>

#include "engine/present/canvas_scaler.h"
#include "engine/scene/scene.h"

namespace engine {

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition());
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    transform().SetLocalPosition({position, transform().localPosition().z});
}

Rect2D RectTransform::canvasRect() const {
    glm::vec2 position(transform().position());
    // The absolute value keeps a mirrored (negative) scale from swapping min and max.
    glm::vec2 scaled = size_ * glm::abs(glm::vec2(transform().lossyScale()));
    // At position (100, 50), size 40 by 20, pivot (0.5, 0.5) and scale 1, min is (80, 40) and max
    // is (120, 60).
    glm::vec2 min = position - pivot_ * scaled;
    return Rect2D{min, min + scaled};
}

Rect2D RectTransform::screenRect() const {
    const CanvasScaler* canvas = CanvasScaler::Above(gameObject());
    // Without a canvas above, canvas units are taken as screen units.
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    Rect2D rect = canvasRect();
    return Rect2D{rect.min * scale, rect.max * scale};
}

void RectTransform::CloneOnto(GameObject& target) const {
    target.AddComponent<RectTransform>(size_, pivot_);
}

}  // namespace engine
